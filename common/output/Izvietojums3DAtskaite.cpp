/*
 * Runs the preview of a print form for one document and lets the user pick a place for a line in
 * an editable data set. The two functions share no state: one drives a form created by name, the
 * other changes only the caller's data set and text box.
 */
#include "common/output/Izvietojums3DAtskaite.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/DataSet.h"
#include <QLineEdit>

bool Radit3DIzvietojumu(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs,
                        const FirmasIestatijumi& firma, int dokVeids, qint64 dokuments) {
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(DrukasFormasVards("PrPZ3D"), c);
    if (!f) return false;
    f->UzstaditParametru(QStringLiteral("IsnDok"), int(dokuments));
    f->UzstaditParametru(QStringLiteral("DokVeids"), dokVeids);
    UzstaditSesiju(*f, lietotajs, firma);
    f->QuickRep1.preview(owner);
    return true;
}

void Izveleties3DVietu(QWidget* owner, db::DataSet& rindas, QLineEdit* lauks) {
    // Outside Edit and Insert the list isn't even opened, so the setValue below always meets a
    // record open for change.
    if (rindas.state() != db::DataSet::State::Edit && rindas.state() != db::DataSet::State::Insert) return;
    const int k = PickKey(Window("NodalasSar"), owner, rindas.field(u"IS3DVIETA").asInt());
    if (k == 0) return;
    rindas.field(u"IS3DVIETA").setValue(k);
    // Without a connection the key is still stored, but the box keeps its old text because the
    // name can't be looked up.
    if (db::Connection* c = rindas.connection())
        lauks->setText(GetNotUseString(*c, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}
