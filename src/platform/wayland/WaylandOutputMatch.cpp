/*
 * Matches the layout's idea of an output with the outputs the compositor announced, trying the
 * strongest evidence first: name, then rectangle, then top-left corner, then being the one left
 * over. find answers for a single query and may give the same index to several callers, while
 * assign serves all surfaces together and marks outputs as taken. Neither keeps state between
 * calls.
 */
#include "platform/wayland/WaylandOutputMatch.h"

namespace WaylandOutputMatch {

std::optional<qsizetype> find(const QList<WaylandOutputFacts>& outputs, const QString& name,
                              const QRect& rect) {
    // An output whose name was not told carries "" too, so an empty query would match the first
    // such output.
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
                // A second output at the same corner makes it no evidence: the match is dropped,
                // and with two or more outputs the result is nothing.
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

QList<quint32> assign(const QList<WaylandOutputFacts>& outputs,
                      const QList<WaylandSurfaceOutput>& surfaces) {
    QList<quint32> to(surfaces.size(), 0);
    QList<bool> taken(outputs.size(), false);
    // One round: every surface still without an output takes the single
    // free output the test picks for it.
    auto round = [&](auto fits) {
        for (qsizetype s = 0; s < surfaces.size(); ++s) {
            if (to.at(s) != 0) {
                continue;
            }
            std::optional<qsizetype> pick;
            bool several = false;
            for (qsizetype o = 0; o < outputs.size(); ++o) {
                if (!taken.at(o) && fits(surfaces.at(s), outputs.at(o))) {
                    // The second fit overwrites pick, but several then keeps it from being used.
                    several = pick.has_value();
                    pick = o;
                    if (several) {
                        break;
                    }
                }
            }
            if (pick && !several) {
                to[s] = outputs.at(*pick).id;
                // Marked at once, so of two surfaces with the same name the earlier in the list
                // gets the output.
                taken[*pick] = true;
            }
        }
    };
    round([](const WaylandSurfaceOutput& s, const WaylandOutputFacts& o) {
        return !s.name.isEmpty() && s.name == o.name;
    });
    round([](const WaylandSurfaceOutput& s, const WaylandOutputFacts& o) {
        return !s.rect.isEmpty() && s.rect == o.rect;
    });
    round([](const WaylandSurfaceOutput& s, const WaylandOutputFacts& o) {
        return !s.rect.isEmpty() && !o.rect.isEmpty() && s.rect.topLeft() == o.rect.topLeft();
    });
    const qsizetype waiting = to.count(0);
    const qsizetype free = taken.count(false);
    if (waiting == 1 && free == 1) {
        const qsizetype last = taken.indexOf(false);
        // With several outputs, a leftover whose rectangle is known has already failed every
        // round, so the surface keeps waiting.
        if (outputs.size() == 1 || outputs.at(last).rect.isEmpty()) {
            to[to.indexOf(0)] = outputs.at(last).id;
        }
    }
    return to;
}

} // namespace WaylandOutputMatch
