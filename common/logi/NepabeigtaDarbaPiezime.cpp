#include "common/logi/NepabeigtaDarbaPiezime.h"
#include "common/data/DarbaSledzene.h"
#include "platform/db/DbError.h"
#include <QLabel>

bool RaditNepabeigtoDarbu(QLabel* piezime, db::Connection* c, const QString& veids) {
    QStringList nepabeigti;
    try {
        if (c) nepabeigti = NepabeigtoDarbuZinas(*c, veids);
    } catch (const db::Error&) {
    }
    piezime->setText(nepabeigti.isEmpty() ? QString() : nepabeigti.first());
    piezime->setVisible(!nepabeigti.isEmpty());
    return !nepabeigti.isEmpty();
}
