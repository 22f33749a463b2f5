#include "platform/wayland/WaylandOutputMatch.h"

namespace WaylandOutputMatch {

std::optional<qsizetype> find(const QList<WaylandOutputFacts>& outputs, const QString& name,
                              const QRect& rect) {
    if (!name.isEmpty()) {
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            if (outputs.at(i).name == name) {
                return i;
            }
        }
    }
    if (!rect.isEmpty()) {
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            if (outputs.at(i).rect == rect) {
                return i;
            }
        }
        std::optional<qsizetype> atCorner;
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            if (!outputs.at(i).rect.isEmpty() && outputs.at(i).rect.topLeft() == rect.topLeft()) {
                if (atCorner) {
                    atCorner.reset();
                    break;
                }
                atCorner = i;
            }
        }
        if (atCorner) {
            return atCorner;
        }
    }
    if (outputs.size() == 1) {
        return 0;
    }
    return std::nullopt;
}

} // namespace WaylandOutputMatch
