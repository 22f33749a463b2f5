#pragma once

// A symbol followed by a text, on one row: the label form used for titles
// such as "Locked focus" or the status line. The symbol is drawn in the
// text's colour at the font's size.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

class OmbrySymbolLabel : public QWidget {
    Q_OBJECT
public:
    OmbrySymbolLabel(const QString& symbol, const QFont& font, QWidget* parent = nullptr);

    /// The symbol's name.
    QString symbol() const { return symbol_; }
    void setSymbol(const QString& symbol);

    /// The text as shown (already localised).
    QString text() const;
    void setText(const QString& text);

    /// Colour of text and symbol.
    void setColor(const QColor& color);

    /// Allows the text to wrap onto maxLines lines (1: one line, elided).
    void setMaximumLines(int lines);

    QLabel* textLabel() const { return text_; }
    QLabel* symbolLabel() const { return icon_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void renderSymbol();
    void updateElision();

    QString symbol_;
    QString fullText_;
    QColor color_;
    int maxLines_ = 1;
    QLabel* icon_;
    QLabel* text_;
};
