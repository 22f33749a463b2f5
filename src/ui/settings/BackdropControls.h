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

    bool isCompact() const { return m_compact; }

    /// Whether one of the sliders is being dragged now.
    bool isDragging() const { return m_dragging; }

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
    QWidget* buildReminder();
    QWidget* captionRow(QList<QLabel*>& captions);
    QWidget* pickerRow(QLabel*& title, QComboBox*& menu);
    QLabel* symbolLabel(const QString& symbol, qreal points);
    void beginDrag();
    void endDrag();

    void retranslate();
    void restyle();
    void sync();

    bool m_compact;
    bool m_dragging = false;
    bool m_restyling = false;
    QPointer<OmbryController> m_app;

    QLabel* m_modeTitle = nullptr;
    BackdropModeSelector* m_modeSelector = nullptr;

    QWidget* m_frostSection = nullptr;
    QLabel* m_frostTitle = nullptr;
    QLabel* m_frostPercent = nullptr;
    OmbryStrengthSlider* m_frostSlider = nullptr;
    QList<QLabel*> m_frostCaptions;
    QLabel* m_depthTitle = nullptr;
    QComboBox* m_depthMenu = nullptr;
    QLabel* m_toneTitle = nullptr;
    QComboBox* m_toneMenu = nullptr;

    QWidget* m_tintSection = nullptr;
    QLabel* m_colorTitle = nullptr;
    OmbryColorWell* m_colorWell = nullptr;
    QLabel* m_paletteTitle = nullptr;
    QLabel* m_hexLabel = nullptr;
    QList<TintSwatchButton*> m_swatches;
    QLabel* m_tintStrengthTitle = nullptr;
    QLabel* m_tintPercent = nullptr;
    OmbryStrengthSlider* m_tintSlider = nullptr;
    QList<QLabel*> m_tintCaptions;

    QFrame* m_divider = nullptr;
    QLabel* m_reminderTitle = nullptr;
    QLabel* m_reminderText = nullptr;
    QLabel* m_explanation = nullptr;

    /// Labels drawn in the palette's secondary colour.
    QList<QLabel*> m_secondaryLabels;
    /// Symbol labels with the symbol name and the colour role they use.
    struct Symbol {
        QLabel* label;
        QString name;
        qreal points;
        bool accent;
    };
    QList<Symbol> m_symbols;
};
