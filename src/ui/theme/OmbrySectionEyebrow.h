#pragma once

// The small capitalised label above a section: the localised key in upper
// case, 10 pt semibold, rounded, tracking 1.6, in the secondary ink.

#include <QLabel>
#include <QString>

class OmbrySectionEyebrow : public QLabel {
    Q_OBJECT
public:
    explicit OmbrySectionEyebrow(const QString& key, QWidget* parent = nullptr);

    /// The English key shown.
    QString key() const { return key_; }

    /// Looks the key up again and recolours (after a language or appearance
    /// change).
    void refresh();

private:
    QString key_;
};
