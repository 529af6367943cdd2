/*
 * Holds the steps shared by the invoice windows: filling the goods list, choosing clients, ending
 * a run and hooking a window to the register's menu. The client choice lives in the shared
 * selection dialog, so RekinuKlientuAtlase reads it from there instead of receiving it.
 */
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QComboBox>

void AizpilditRekinaPreces(db::Connection& c, QComboBox* saraksts, int izveleta) {
    if (saraksts->count() == 0) {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            saraksts->addItem(q.field(1).asString(), q.field(0).asInt());
    }
    // Runs for a list filled earlier too, so a repeated call changes just the selection.
    saraksts->setCurrentIndex(saraksts->findData(izveleta));
}

void RaditRekinuKlientuAtlasi(QWidget* owner, db::Connection& c, const Lietotajs& l) {
    TAtlaseAtsk* a = RaditAtlaseAtsk(owner, c, l);
    // Hiding comes first, as it would otherwise undo the two pages shown next.
    a->PaslepptVisasLapas();
    a->RaditLapu(a->KlientuGrupas);
    a->RaditLapu(a->Klienti);
    a->showModal(owner);
}

db::Condition RekinuKlientuAtlase() {
    db::Condition k;
    // Without the dialog the condition stays empty, which SadalKandidati takes as no restriction
    // on clients.
    if (AtlaseAtsk1) k.add(AtlaseAtsk1->KlientsIsnWhere).add(AtlaseAtsk1->KlGrupaWhere);
    return k;
}

bool BeigtRekinuVeidosanu(QWidget* logs, const QString& kluda, const QString& fokuss, bool partraukts,
                          int izveidoti) {
    // Tested before `kluda`, so a stopped run reports its count and is not taken for a finished
    // one.
    if (partraukts) {
        // the window stays open for the rest
        ui::msg().show(QStringLiteral("Pārtraukts. Izveidotie rēķini: %1").arg(izveidoti));
        return false;
    }
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        if (QWidget* w = fokuss.isEmpty() ? nullptr : logs->findChild<QWidget*>(fokuss)) w->setFocus();
        return false;
    }
    ui::msg().show(TranslateLine(QStringLiteral("AutoRekiniSadal"), QStringLiteral("btVeidotRekinusClick3"),
                                 QStringLiteral("Rēķini izveidoti")));
    logs->close();
    return true;
}

void PieslegtRekinuLogu(TIzrakstisana& f, const QString& teksts,
                        const std::function<void(QWidget* owner, const RegistraNoklusetie&)>& atvert) {
    QAction* x = f.Darbiba(IzvelnesVards(teksts));
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    // `atvert` is copied because the parameter may be gone by the time of the click. With `f` as
    // context the connection ends with it, so the captured reference stays valid. The right is
    // checked at each click.
    QObject::connect(x, &QAction::triggered, &f, [&f, atvert] {
        if (!f.Tiesibas.VarJaunu) return;
        db::DataSet& p = f.Dati->O_PAVADZ;
        RegistraNoklusetie n;
        // An empty register leaves the defaults of 1.
        if (!p.isEmpty()) {
            n.nodala = p.field(u"ISNODALA").asInt();
            n.agents = p.field(u"ISAGENTS").asInt();
            n.masina = p.field(u"ISMASINA").asInt();
        }
        atvert(&f, n);
        f.MakeO_PAVADZSQL(f.Dati->TekosaPavadzime(), false);
    });
}
