/*
 * Builds the transferred goods tab and runs the hub's reports that end up as files. Three of them
 * share one path: the selection and screen options go into a HubaFailuPieprasijums, then
 * RaditFailu asks for the folder, runs the writer as a stoppable job and shows its refusal or
 * message. The balances document takes another path: it reads its data first and then fills a Word
 * template the user has picked.
 */
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"
#include "reports/atskzovade/ParvietotsXlsx.h"
#include "reports/atskzovade/SalesXlsx.h"
#include "reports/atskzovade/TekAtlikDoc.h"
#include "reports/atskzovade/ZovadeParvietots.h"
#include "reports/ramis/FailuMape.h"
#include "reports/ramis/HubaVadikli.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QStatusBar>
#include <QVBoxLayout>
#include <functional>

namespace {

// How a success is told; a refusal gets its message box whichever value is passed.
enum class Pazinot { Nekas, Zinojums, JoslaUnZinojums };

// Runs a file as a job that can be stopped, then shows its refusal or its message. A failure
// reaches the caller and no success is said; a stop says nothing.
void RaditFailu(db::Connection& c, QStatusBar* josla, Pazinot pazinot,
                const std::function<KlientuFailuRezultats(db::Connection&, ui::IProgress&)>& darbs) {
    // Asked before the job starts, so a cancelled choice ends here without running a query.
    const FailuMape mape(QStringLiteral("Mape, kurā saglabāt atskaites failus"));
    if (!mape.izveleta()) return;
    KlientuFailuRezultats r;
    // The progress wrapper lives inside the job's lambda, so its last line is copied out here for
    // the status bar.
    QString pedeja;
    if (!ui::runJob(josla->window(), QStringLiteral("Atskaites fails"), [&](ui::IProgress& p) {
            PedejaRinda gaita(p);
            r = darbs(c, gaita);
            pedeja = gaita.pedeja;
        }))
        return;
    // Comes before the refusal check, so the last progress line stays in the bar after a refusal;
    // on success JoslaUnZinojums writes the message over it.
    if (!pedeja.isEmpty()) josla->showMessage(pedeja);
    if (!r.atteikums.isEmpty()) {
        ui::msg().show(r.atteikums);
        return;
    }
    if (r.zinojums.isEmpty() || pazinot == Pazinot::Nekas) return;
    if (pazinot == Pazinot::JoslaUnZinojums) josla->showMessage(r.zinojums);
    ui::msg().show(r.zinojums);
}

HubaFailuPieprasijums Pieprasijums(const TAtlaseAtsk& a, const QDate& no, const QDate& lidz,
                                   bool neraditIepCenu) {
    // Sets what the file reports have in common; options special to one report keep their defaults
    // until the caller fills them, as PardAtskaitePasutijumiem and TekAtlikumiDOC do.
    HubaFailuPieprasijums p;
    HubaFailuAtlase(p, a);
    p.no = no;
    p.lidz = lidz;
    p.neraditIepCenu = neraditIepCenu;
    return p;
}

} // namespace

void TAtskZovade::veidotParvietotas() {
    rdParvZovade = Radio(tabParvietotasZovade, "rdParvZovade", "Atskaites forma",
                         {QStringLiteral("Pārvietotās zovade failā ZovadeParvietots.csv"),
                          QStringLiteral("Pārvietotās preču grupas failā PrGrupasParvietots.xls"),
                          QStringLiteral("Pārvietotās zovade sadalītas par piegādātājiem failā "
                                         "PiegadatajiParvietots.xls")});
    auto* kolonna = new QVBoxLayout;
    kolonna->addWidget(rdParvZovade);
    kolonna->addStretch(1);
    opcijas(tabParvietotasZovade)->addLayout(kolonna, 0, 0);
    // 13 is this tab's position and has to agree with TabasAtlase(13) in the click handler.
    btParvPreceAtlase = AtlasesPogas[13];
    btParvZovadeReport = AtskaisuPogas[13];
    btParvZovadeReport->setObjectName(QStringLiteral("btParvZovadeReport"));
    btParvZovadeReport->setEnabled(true);
    connect(btParvZovadeReport, &QPushButton::clicked, this, [this] { btParvZovadeReportClick(); });
}

void TAtskZovade::btParvZovadeReportClick() {
    const HubaFailuPieprasijums p =
        Pieprasijums(*TabasAtlase(13), PeriodaSakums(), PeriodaBeigas(), Sesija().lietotajs.NERADITIEPCENU);
    const int veids = rdParvZovade->itemIndex();
    RaditFailu(
        *Sesija().c, StatusBar1, Pazinot::JoslaUnZinojums, [&p, veids](db::Connection& c, ui::IProgress& g) {
            // The order of the radio texts in veidotParvietotas decides the writer: 0 is the CSV,
            // 1 the workbook by goods group, and what remains the one by supplier.
            if (veids == 0) return ZovadeParvietotsCSV(c, p, g);
            return ParvietotsXLSX(c, veids == 1 ? ParvietotsPec::Grupam : ParvietotsPec::Piegadatajiem, p, g);
        });
}

void TAtskZovade::btSalesDBFClick() {
    // only the departments of the tab's selection apply
    const TAtlaseAtsk* a = TabasAtlase(6);
    // Filled field by field because Pieprasijums would bring in the rest of the selection as well.
    HubaFailuPieprasijums p;
    p.nodalas = a->NodalaWhere;
    p.no = PeriodaSakums();
    p.lidz = PeriodaBeigas();
    p.neraditIepCenu = Sesija().lietotajs.NERADITIEPCENU;
    RaditFailu(*Sesija().c, StatusBar1, Pazinot::Nekas,
               [&p](db::Connection& c, ui::IProgress& g) { return SalesXLSX(c, p, g); });
}

void TAtskZovade::PardAtskaitePasutijumiem() {
    const TAtlaseAtsk* a = TabasAtlase(12);
    // The sales period comes from the tab's own date fields, not from the hub's period, and the
    // order period is separate.
    HubaFailuPieprasijums p = Pieprasijums(*a, dtPardAtskRealizNo->date(), dtPardAtskRealizLidz->date(),
                                           Sesija().lietotajs.NERADITIEPCENU);
    p.pasutNo = dtPardAtskPasutNo->date();
    p.pasutLidz = dtPardAtskPasutLidz->date();
    p.atgriesana = chkPardNemtAtgriesanu->isChecked();
    p.neraditNeaktivas = chkPardNeradNeaktivas->isChecked();
    p.kartotPecGrupas = a->KartosanasIndekss() == 2;
    // The leading :: reaches the free function; plain lookup inside this method would stop at the
    // member of the same name.
    RaditFailu(*Sesija().c, StatusBar1, Pazinot::Zinojums,
               [&p](db::Connection& c, ui::IProgress& g) { return ::PardAtskaitePasutijumiem(c, p, g); });
}

void TAtskZovade::TekAtlikumiDOC(const QString& cenasNr) {
    const QString sablons = ui::files().openFile(QStringLiteral("Izvēlaties atskaites šablonu"),
                                                 QStringLiteral("DOC faili|*.DOC;*.DOCX"),
                                                 QDir::current().filePath(QStringLiteral("TekAtlik.docx")));
    if (sablons.isEmpty()) return;
    HubaFailuPieprasijums p =
        Pieprasijums(*TabasAtlase(5), QDate(), QDate(), Sesija().lietotajs.NERADITIEPCENU);
    // toInt gives 0 for empty or non-numeric text.
    p.cenasNr = cenasNr.toInt();
    p.artikulaNr = cmbArtNrInvAkts->currentText().toInt();
    p.apstiprinasana = rdApstInvAkts->itemIndex();
    p.tikaiNeaktivas = chkInvNeaktZovade->isChecked();
    FWordDati dati;
    // Busy sits inside the try block, so it is gone before the handler opens its message; a failed
    // read also returns before the Word object is made.
    try {
        // one statement read whole; the document is filled from memory afterwards
        ui::Busy busy;
        dati = ::TekAtlikumiDOC(*Sesija().c, p);
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("FWord"), QStringLiteral("MakeDOC1"),
                                     QStringLiteral("Nevar izpildīt vaicājumu!!!")) +
                       QLatin1Char('\n') + e.message());
        return;
    }
    if (!m_fword) m_fword = std::make_unique<TFWord>();
    m_fword->MakeDOC(sablons, QString(), dati);
}
