/*
 * Connects the register's exchanges with outside programs and parcel services to their menu
 * entries. PieslegtPartneruApmainu works on an already built window, and the commands read the
 * waybill keys at the click. The file export takes the current waybill, and the parcel windows get
 * the marked keys as one comma-joined text. The BRIO import goes into the open waybill, so it
 * checks for locks first and refreshes the lines at the end.
 */
#include "documents/izrakstisana/logs/IzrakstPartneruKomandas.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "documents/izrakstisana/importi/IzrakstPartneri.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/riki/ExpressPastsForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QFileInfo>

namespace {

// Finds the entry by the name IzvelnesVards makes from its caption, marks it gatavs, enables it
// and connects darbiba for as long as f exists. The result is null when the register has no such
// entry, and then nothing is connected.
QAction* paPieslegt(TIzrakstisana& f, const char* teksts, std::function<void()> darbiba) {
    QAction* x = f.Darbiba(IzvelnesVards(QString::fromUtf8(teksts)));
    if (!x) return nullptr;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    QObject::connect(x, &QAction::triggered, &f, std::move(darbiba));
    return x;
}

// The marked waybills' keys joined by "," in the grid's mark order.
QString paIezimetas(TIzrakstisana& f) {
    QStringList k;
    for (const qint64 x : f.grdO_PAVOUT->markedKeys())
        k << QString::number(x);
    return k.join(QLatin1Char(','));
}

void paBrio(TIzrakstisana& f) {
    if (f.AtvertasPavadzimesISN == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                     QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
        return;
    }
    db::Connection& c = f.Dati->conn();
    // Unsaved typing in the line is dropped before the import, as the lines are read anew
    // afterwards.
    f.Dati->O_PRECE.cancelPending();
    // a locked day or waybill refuses before the file is even asked for
    if (const QString bloks = PavadzimesBloks(c, f.AtvertasPavadzimesISN, LabosanasBlokaTeksti());
        !bloks.isEmpty()) {
        ui::msg().show(bloks);
        return;
    }
    const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas BRIO fails *.DBF ?"),
                                               QStringLiteral("BRIO DBF faili|*.DBF"), BrioPedejaisFails());
    if (fails.isEmpty()) return;
    BrioAtcereties(fails);
    try {
        // The file is read in full before the job starts, so a file that cannot be read stops here
        // with nothing imported yet.
        const std::vector<BrioRinda> rindas = LasitBrio(fails);
        BrioRezultats r;
        // The job fills r through the captured reference. Only when runJob returns true are the
        // rows that did not go in written out.
        if (ui::runJob(&f, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
                r = ImportetBrio(c, f.Sesija, f.AtvertasPavadzimesISN, rindas, p);
            }))
            PierakstitBrioNeiegajusas(fails, r.Neiegaja);
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NoMIRDEX1Click3"),
                                     QStringLiteral("Problēmas ar saglabāšanu !!!")) +
                       QStringLiteral("\n") + e.message());
    }
    // Runs after an error too, so the grid, the buttons and the totals show what is really stored.
    f.AtvertPavadzimesRindas();
    f.IestatitRinduPogas();
    f.RaditPavadzimesSummas();
    f.grdO_PRCOUT->setFocus();
}

} // namespace

void PieslegtPartneruApmainu(TIzrakstisana& f) {
    paPieslegt(f, "Eksports uz Beweship.csv", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p <= 0) return;
        try {
            // The file name is asked for through a callback, so the export itself decides when,
            // and whether, the dialog appears.
            EksportetBeweship(f.Dati->conn(), p, [] {
                return ui::files().saveFile(QStringLiteral("Kur novietot Beweship CSV failu ?"),
                                            QStringLiteral("CSV faili|*.csv"));
            });
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    });
    paPieslegt(f, "Imports no BRIO DBF faila (bijušais *.fin)", [&f] { paBrio(f); });
    paPieslegt(f, "ExpressPasts", [&f] {
        const QString k = paIezimetas(f);
        if (k.isEmpty()) {
            ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                         QStringLiteral("ExpressPasts1Click1"),
                                         QStringLiteral("Nav iezīmētas pavadzīmes, kuras eksportēt uz "
                                                        "ExpressPasts !!!")));
            return;
        }
        ExpressPastsParadit(&f, f.Sesija, k);
    });
    paPieslegt(f, "Omniva", [&f] {
        // nothing marked: the current waybill alone
        QString k = paIezimetas(f);
        // Marks 5 and 7 give the text 5,7; with no marks and current waybill 9 it is 9. With
        // neither it stays empty, and the window is still opened.
        if (k.isEmpty() && f.Dati->TekosaPavadzime() > 0) k = QString::number(f.Dati->TekosaPavadzime());
        auto* w = dynamic_cast<ui::Form*>(OpenWindow(Window("Omniva"), &f));
        if (!w) return;
        w->setProperty("PavadzimjuISN", k);
        w->showModal(&f);
    });
    // carried hidden, as the menu always did: the client's FTP exchange for the current waybill
    if (QMenu* m = f.findChild<QMenu*>(QStringLiteral("ImportsEksports"))) {
        auto* x = new QAction(QStringLiteral("Eksports uz DRAVEX"), m);
        x->setObjectName(QStringLiteral("EksportsuzDRAVEX1"));
        x->setVisible(false);
        m->addAction(x);
        QObject::connect(x, &QAction::triggered, &f, [&f] {
            if (const qint64 p = f.Dati->TekosaPavadzime(); p > 0)
                KlientaFTPParametri(f.Dati->conn(), int(p));
        });
    }
}
