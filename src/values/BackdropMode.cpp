/*
 * Maps each mode to its symbol name and to the layers it draws. The two layer tests overlap only
 * in hybrid, and each mode passes at least one of them.
 */
#include "values/BackdropMode.h"

QString symbol(BackdropMode mode) {
    switch (mode) {
    case BackdropMode::color:
        return QStringLiteral("paintpalette");
    case BackdropMode::frost:
        return QStringLiteral("square.stack.3d.up");
    case BackdropMode::hybrid:
        return QStringLiteral("square.on.square");
    }
    return {};
}

bool usesTint(BackdropMode mode) {
    return mode == BackdropMode::color || mode == BackdropMode::hybrid;
}

bool usesFrost(BackdropMode mode) {
    return mode == BackdropMode::frost || mode == BackdropMode::hybrid;
}
