#pragma once

// A colour well: a small framed patch of the current colour. A click opens
// the interface's colour chooser (opaque colours only); choosing a colour
// there reports it.

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

class OmbryColorChooser;

class OmbryColorWell : public QAbstractButton {
    Q_OBJECT
public:
    explicit OmbryColorWell(QWidget* parent = nullptr);
    ~OmbryColorWell() override;

    QColor color() const { return color_; }
    /// Shows color without reporting a choice.
    void setColor(const QColor& color);

    /// The open chooser, or null.
    OmbryColorChooser* chooser() const;

    QSize sizeHint() const override;

signals:
    /// The user chose color in the chooser.
    void colorChosen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openChooser();

    QColor color_;
    bool focusVisible_ = false;
    QPointer<OmbryColorChooser> chooser_;
};
