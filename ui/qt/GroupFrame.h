// A group box that draws its own frame under the Fusion style (the style Qt
// uses off Windows). Fusion draws the frame by loading a picture and
// stretching it over the whole box; the same faint box drawn with a few fills
// looks alike (to a grey level, apart from the corner pixels) and costs a
// small part of that, which shows at start-up and on pages full of frames.
// Under any other style the style draws it as usual.
#pragma once

#include <QGroupBox>

namespace dv {

class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dv
