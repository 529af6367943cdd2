#include "common/output/Izvietojums3DAtskaite.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasFormasLogs.h"
#include "platform/db/DataSet.h"
#include <QLineEdit>

bool Radit3DIzvietojumu(QWidget* owner, int dokVeids, qint64 dokuments) {
    QWidget* w = OpenWindow(Window("PrPZ3D"), owner);
    if (!w) return false;
    w->setProperty("IsnDok", int(dokuments));
    w->setProperty("DokVeids", dokVeids);
    if (auto* forma = dynamic_cast<TDrukasFormasLogs*>(w)) forma->QuickRep1.preview(owner);
    return true;
}

void Izveleties3DVietu(QWidget* owner, db::DataSet& rindas, QLineEdit* lauks) {
    if (rindas.state() != db::DataSet::State::Edit && rindas.state() != db::DataSet::State::Insert) return;
    const int k = PickKey(Window("NodalasSar"), owner, rindas.field(u"IS3DVIETA").asInt());
    if (k == 0) return;
    rindas.field(u"IS3DVIETA").setValue(k);
    if (db::Connection* c = rindas.connection())
        lauks->setText(GetNotUseString(*c, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}
