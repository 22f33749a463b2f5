#pragma once

// The panel that shapes the backdrop: the mode, the glass (strength, depth,
// tone), the tint (colour, palette, strength) and a reminder of how the
// stationary mode works. Every control writes the shared controller at once;
// the panel shows the controller's values and follows every change of them,
// of the interface language and of the appearance.
//
// Two forms: full size (the settings window), and compact (the menu panel):
// tighter, without the closing explanation of the mode, and exactly as high
// as the sections of the current mode need, so no control is ever clipped and
// no gap is left (the panel around it scrolls).

#include "values/BackdropMode.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BackdropModeSelector;
class OmbryColorWell;
class OmbryController;
class OmbryStrengthSlider;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class TintSwatchButton;

class BackdropControls : public QWidget {
    Q_OBJECT
public:
    /// The full form unless compact. Works on OmbryController::shared().
    explicit BackdropControls(bool compact = false, QWidget* parent = nullptr);

    bool isCompact() const { return compact_; }

    /// Whether one of the sliders is being dragged now.
    bool isDragging() const { return dragging_; }

    /// The whole percent of a 0…1 strength, truncated toward zero (0.289999
    /// is 28); non-finite strengths count as 0.
    static qint64 percent(double strength);

signals:
    /// The user grabbed a slider's handle. The menu panel stops its scroll
    /// area from scrolling until sliderDragEnded().
    void sliderDragStarted();
    /// The user let the slider go (also sent when the panel is hidden in the
    /// middle of a drag).
    void sliderDragEnded();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildModeSection();
    QWidget* buildFrostSection();
    QWidget* buildTintSection();
    QWidget* buildColorRow(QWidget* parent);
    QWidget* buildPalette(QWidget* parent);
    QWidget* buildSwatchGrid(QWidget* parent);
    QWidget* buildReminder();
    /// A strength's header: the symbol (none when empty), the title and the
    /// percent, items spacing apart.
    QWidget* strengthHeader(QWidget* parent, const QString& symbol, int spacing, QLabel*& title,
                            QLabel*& percent);
    /// A strength's slider, handing the user's edits to assign and reporting
    /// drags.
    OmbryStrengthSlider* strengthSlider(QWidget* parent, void (OmbryController::*assign)(double));
    QWidget* captionRow(QList<QLabel*>& captions);
    QWidget* pickerRow(QLabel*& title, QComboBox*& menu);
    QLabel* symbolLabel(const QString& symbol, qreal points);
    void beginDrag();
    void endDrag();

    void retranslate();
    void restyle();
    void sync();

    bool compact_;
    bool dragging_ = false;
    bool restyling_ = false;
    QPointer<OmbryController> app_;

    QLabel* modeTitle_ = nullptr;
    BackdropModeSelector* modeSelector_ = nullptr;

    QWidget* frostSection_ = nullptr;
    QLabel* frostTitle_ = nullptr;
    QLabel* frostPercent_ = nullptr;
    OmbryStrengthSlider* frostSlider_ = nullptr;
    QList<QLabel*> frostCaptions_;
    QLabel* depthTitle_ = nullptr;
    QComboBox* depthMenu_ = nullptr;
    QLabel* toneTitle_ = nullptr;
    QComboBox* toneMenu_ = nullptr;

    QWidget* tintSection_ = nullptr;
    QLabel* colorTitle_ = nullptr;
    OmbryColorWell* colorWell_ = nullptr;
    QLabel* paletteTitle_ = nullptr;
    QLabel* hexLabel_ = nullptr;
    QList<TintSwatchButton*> swatches_;
    QLabel* tintStrengthTitle_ = nullptr;
    QLabel* tintPercent_ = nullptr;
    OmbryStrengthSlider* tintSlider_ = nullptr;
    QList<QLabel*> tintCaptions_;

    QFrame* divider_ = nullptr;
    QLabel* reminderTitle_ = nullptr;
    QLabel* reminderText_ = nullptr;
    QLabel* explanation_ = nullptr;

    /// Labels drawn in the palette's secondary colour.
    QList<QLabel*> secondaryLabels_;
    /// Symbol labels with the symbol name and the colour role they use.
    struct Symbol {
        QLabel* label;
        QString name;
        qreal points;
        bool accent;
    };
    QList<Symbol> symbols_;
};
