#pragma once

#include "engine/widgets/BinaryObject.h"

// Shows a part's stage as a row of lamps, which are its children.
class UIStageProgressNobs : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ResetNobs() { SetItemStage(0); }

    Q_INVOKABLE void SetItemStage(int stage)
    {
        int position = 0;
        for (QQuickItem* child : childItems())
            if (auto* nob = qobject_cast<BinaryObject*>(child))
                nob->SetState(position++ < stage);
    }
};
