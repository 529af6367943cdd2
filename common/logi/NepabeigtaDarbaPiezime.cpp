#include "common/logi/NepabeigtaDarbaPiezime.h"
#include "common/data/DarbaSledzene.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

// The note's wrapped lines take room the window's size was not made for: the window grows to fit them,
// so what stands under the note keeps its own room, but never past the screen it stands on, and it
// moves back onto that screen where the growth took it off.
void IetilptPiezimei(QWidget* logs) {
    if (!logs || !logs->layout()) return;
    logs->layout()->activate();
    QLayout* l = logs->layout();
    const int vajag =
        l->hasHeightForWidth() ? l->totalHeightForWidth(logs->width()) : l->totalSizeHint().height();
    if (vajag <= logs->height() || !logs->isWindow()) {
        if (vajag > logs->height()) logs->resize(logs->width(), vajag);
        return;
    }
    const QScreen* ekrans = logs->screen();
    const QSize rami = logs->frameGeometry().size() - logs->size();
    const QRect r =
        ui::fitIntoScreen(QRect(logs->frameGeometry().topLeft(), QSize(logs->width(), vajag) + rami),
                          ekrans ? ekrans->availableGeometry() : QRect());
    logs->resize(r.size() - rami);
    logs->move(r.topLeft());
}

} // namespace

bool RaditNepabeigtoDarbu(QLabel* piezime, db::Connection* c, const QString& veids) {
    QStringList nepabeigti;
    try {
        if (c) nepabeigti = NepabeigtoDarbuZinas(*c, veids);
    } catch (const db::Error&) {
    }
    piezime->setText(nepabeigti.isEmpty() ? QString() : nepabeigti.first());
    piezime->setVisible(!nepabeigti.isEmpty());
    if (!nepabeigti.isEmpty()) IetilptPiezimei(piezime->window());
    return !nepabeigti.isEmpty();
}
