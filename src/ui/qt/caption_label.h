#pragma once

#include <QLabel>

namespace quorvin::ui::qt {

// A plain-text label whose text stands where the designed Song face would put it. The stand-in
// faces have taller ascents, and the design fits captions tightly into their boxes, so the text
// is lifted by the difference and the label is that much shorter.
class CaptionLabel : public QLabel {
  public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Where the caption's glyphs are painted, in the label's own coordinates.
    QRect ink() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int lift() const;
    // The caption as painted: wrapped between words into the width, or its one line.
    QStringList lines(int width) const;
};

}  // namespace quorvin::ui::qt
