#include "ui/qt/accessible_widgets.h"

#include "platform/qt/common/qt_text.h"
#include "ui/accessible_names.h"
#include "ui/qt/group_frame.h"

#include <QLabel>

namespace qx::ui {

void NameWidgets(const res::DialogTemplate& dialog, const std::vector<BuiltControl>& built)
{
    const std::vector<AccessibleText> texts = AccessibleTexts(dialog);
    for (std::size_t i = 0; i < built.size() && i < texts.size(); ++i) {
        QWidget* widget = built[i].widget;
        const AccessibleText& text = texts[i];
        if (!text.name.empty()) widget->setAccessibleName(FromUtf8(text.name));
        if (!text.description.empty()) widget->setAccessibleDescription(FromUtf8(text.description));
        if (text.label != kNoControl) {
            if (auto* label = qobject_cast<QLabel*>(built[static_cast<std::size_t>(text.label)].widget)) {
                label->setBuddy(widget);
            }
        }
        // A frame is drawn by hand: its title is said as its name.
        if (auto* frame = qobject_cast<GroupFrame*>(widget)) frame->setAccessibleName(frame->Title());
    }
}

} // namespace qx::ui
