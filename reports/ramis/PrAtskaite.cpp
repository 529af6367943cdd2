/*
 * Runs a print report over a database query: it joins a base SQL with the selection conditions and
 * the order, loads all rows in a read-only snapshot and, when an export file is named, passes each
 * printed row of one band to an Excel exporter. The setters fill in period, conditions, captions
 * and options before Skatit opens the preview. The summary band's after-print hook ends the run by
 * closing stopwatch, export and snapshot. Exporter, snapshot and end-of-run flag are members that
 * outlast a run, so the next run resets them before it builds its query.
 */
#include "reports/ramis/PrAtskaite.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"

namespace {

// `etikete` names the value element in the report; with "Teksts" appended it names the caption
// element beside it. The table's order is the order of the lines in the title band.
struct AtlasesPars {
    const char* etikete;
    const char* teksts;
};
// The fixed captions of the title band, by value label.
const AtlasesPars AtlasesEtiketes[] = {
    {"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
    {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
    {"KlientuAtlase", "Klients(-i) :"},
    {"PrecuAtlase", "Prece(-s):"},
    {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
    {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
    {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
};
// a selection line the opener leaves unfilled prints empty, never a name of the layout
const QString AtlasesDizains;

} // namespace

// LapasPlatums finds three of these elements by name, so the names must match there. The
// right-aligned ones start at `platums` less their width: for 190 the page number starts at 140
// and the print time at 120.
rep::Band* AtskaitesLapasGalva(TDrukasForma& f, double platums) {
    rep::Report& r = f.QuickRep1;
    rep::Band* b = r.addBand(rep::BandKind::PageHeader, QStringLiteral("QRBand5"), 14);
    b->addSysData(QStringLiteral("QRSysData2"), platums - 50, 0, 50, 4, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse : "))
        ->align = Qt::AlignRight;
    b->addSysData(QStringLiteral("QRSysData1"), platums - 70, 4, 70, 4, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->align = Qt::AlignRight;
    rep::Element* virsraksts =
        b->addSysData(QStringLiteral("QRSysData3"), 0, 8, platums, 5, rep::SysDataKind::Title);
    virsraksts->align = Qt::AlignHCenter;
    virsraksts->font = rep::defaultFont(10, true);
    rep::Element* firma =
        b->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 110, 4, QStringLiteral("shISIORGNOS"));
    // the firm the opener handed the form, read at each run
    firma->onPrint = [&f](QString& teksts) { teksts = FormasFirma(f).ISIORGNOS; };
    return b;
}

// Fits a header already made to another page width: at 277 the page number moves to 227 and the
// print time to 207, while the title is widened from 0 so that it stays centred. Elements a form
// does not have are skipped.
void LapasPlatums(rep::Report& r, double platums) {
    if (rep::Element* e = r.element(QStringLiteral("QRSysData2"))) e->left = platums - e->width;
    if (rep::Element* e = r.element(QStringLiteral("QRSysData1"))) e->left = platums - e->width;
    if (rep::Element* e = r.element(QStringLiteral("QRSysData3"))) e->width = platums;
}

TPrAtskaite::TPrAtskaite(db::Connection& db, const QString& name, const QString& caption)
    : TDrukasForma(db, name, caption) {
    QuickRep1.printIfEmpty = false;
    QuickRep1.firstPageHeader = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;

    QRBand5 = AtskaitesLapasGalva(*this);

    QRBand1 = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 0);
    QRBand3 = QuickRep1.addBand(rep::BandKind::ColumnHeader, QStringLiteral("QRBand3"), 6);
    QRBand2 = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("QRBand2"), 5);
    QRBand4 = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 6);
    // Needs QRBand1, made above with height 0; this call gives it its lines and real height.
    VeidotAtlasesJoslu({});
    EksportaRindasJosla(QRBand2);
    QRBand4->afterPrint = [this](bool) { Beigt(); };
}

TPrAtskaite::~TPrAtskaite() {
    AtmestNepabeigtuEksportu();
}

void TPrAtskaite::AtmestNepabeigtuEksportu() {
    // a run that ended reset it in Beigt; one stopped or failed midway drops its rows so far, which
    // the exporter's end would otherwise write as a workbook
    if (Eksports) Eksports->Atmest();
    Eksports.reset();
}

// An empty list chooses the whole table. Lines follow the table's order, not the list's, and
// labels not in the table are ignored. Three chosen lines get tops 0, 4.5 and 9, and the band
// becomes 13.5 high.
void TPrAtskaite::VeidotAtlasesJoslu(const QStringList& etiketes) {
    QStringList izvele = etiketes;
    if (izvele.isEmpty())
        for (const AtlasesPars& p : AtlasesEtiketes)
            izvele << QString::fromLatin1(p.etikete);
    // a form choosing its own pairs after the frame made all seven: the others are left out and the
    // chosen ones close up
    double y = 0;
    for (const AtlasesPars& p : AtlasesEtiketes) {
        const QString etikete = QString::fromLatin1(p.etikete);
        const bool ir = izvele.contains(etikete);
        rep::Element* v = QuickRep1.element(etikete);
        if (!v) {
            if (!ir) continue;
            QRBand1->addLabel(etikete + QStringLiteral("Teksts"), 0, y, 45, 4, QString::fromUtf8(p.teksts));
            v = QRBand1->addLabel(etikete, 46, y, 144, 4, AtlasesDizains);
            v->font = rep::defaultFont(8, true);
        }
        // The caption is made together with its value above, so finding the value means the
        // caption is there too.
        rep::Element* t = QuickRep1.element(etikete + QStringLiteral("Teksts"));
        v->enabled = t->enabled = ir;
        if (!ir) continue;
        v->top = t->top = y;
        y += 4.5;
    }
    QRBand1->height = y;
}

// One band at a time feeds the export. The previous band's hook is removed first, otherwise each
// record could be written twice; any after-print hook the new band already had is replaced.
void TPrAtskaite::EksportaRindasJosla(rep::Band* josla) {
    if (m_eksportaJosla) m_eksportaJosla->afterPrint = nullptr;
    m_eksportaJosla = josla;
    josla->afterPrint = [this](bool printed) {
        if (printed) EksportetRindu();
    };
}

// Created at first use and kept for later runs; Beigt and the start of the next run commit it, but
// the object stays.
db::Transaction& TPrAtskaite::Lasisana() {
    if (!m_lasisana) m_lasisana = Savienojums().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    return *m_lasisana;
}

// The conditions joined into the query's WHERE part. UzstaditNosacijumu also accepts supplier,
// client group, agent and StrukturvWhere conditions, which this list does not pass on.
std::vector<const db::Condition*> TPrAtskaite::Nosacijumi() const {
    return {&NodaluWhere,       &PrecuGrupuWhere,   &KlientuWhere,     &PrecuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// Both ends go in as midnight: for 1 to 31 March, DATLIDZ is 31 March 00:00, so a base SQL over a
// column with a time of day must allow for the last day's hours.
void TPrAtskaite::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

void TPrAtskaite::QuickRep1BeforePrint() {
    // the log row of the run is written by TDrukasForma before this
    AtmestNepabeigtuEksportu();
    m_beigta = false;
    EksportsApturets = false; // a failed row of an earlier run does not silence this one

    // Cleared before PirmsVaicajuma, which may set it to run the form without a query; cleared
    // later, that choice would be lost.
    NavVaicajuma = false;
    PirmsVaicajuma();
    if (NavVaicajuma) {
        ReportSQL.close();
        m_vaicajums.clear();
        m_beigta = true; // no stopwatch started, no file opened
        if (rep::Element* nosaukums = QuickRep1.element(NosaukumaLauks()))
            nosaukums->charset = IrKrievuFonts(Savienojums());
        Sagatavot();
        return;
    }
    db::Condition atlase;
    for (const db::Condition* n : Nosacijumi())
        if (n) atlase.add(*n);
    // The selection is appended with " AND ", so the base SQL has to end inside a WHERE clause
    // that already has a condition. With no selection only the order is added.
    m_vaicajums = BazesSql();
    if (!atlase.isEmpty()) m_vaicajums += QStringLiteral(" AND ") + atlase.sql(Kolonnas());
    m_vaicajums += OrderBy(Kartosana);

    ReportSQL.close();
    // Values left from an earlier selection must go before the new ones are set; Parametri comes
    // after this for the same reason, or the period would be wiped.
    ReportSQL.clearParams();
    ReportSQL.setSelectSql(m_vaicajums);
    const db::Params vertibas = atlase.params();
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        ReportSQL.setParam(nosaukums, vertiba);
    Parametri();

    if (!BezHronometra) {
        if (!Mylaiks) Mylaiks = std::make_unique<TMylaiks>();
        Mylaiks->Sakt(Savienojums(), FormasLietotajs(*this).LietotajaVards, FormasVards());
    }

    // a fresh snapshot per run: it sees what was committed up to now
    if (m_lasisana && m_lasisana->active()) m_lasisana->commit();
    ReportSQL.setConnection(Savienojums(), &Lasisana());
    // All rows are fetched at once, which lets Beigt end the snapshot while they are still being
    // read. On a failure the query is closed and the error shown, and the steps below still run,
    // with no open query.
    try {
        ui::Busy busy;
        ReportSQL.open();
        ReportSQL.fetchAll();
    } catch (const std::exception& e) {
        ReportSQL.close();
        VaicajumaKluda(QString::fromUtf8(e.what()));
    }

    if (rep::Element* nosaukums = QuickRep1.element(NosaukumaLauks()))
        nosaukums->charset = IrKrievuFonts(Savienojums());

    // Runs after the query is loaded, so a form can look at its rows here, but must cope with a
    // closed query.
    Sagatavot();

    const QString fails = EksportaFails();
    if (!fails.isEmpty()) {
        // an older file that cannot be replaced makes the exporter inert; it says so at the first row
        Eksports = std::make_unique<TExcelExport>(fails);
        Eksports->TuksasLapas = EksportsArTuksu;
        EksportaKolonnas(*Eksports);
    }
}

void TPrAtskaite::VaicajumaKluda(const QString& kluda) {
    Zinot(TranslateLine(FormasVards(), QStringLiteral("QuickRep1BeforePrint1"),
                        QStringLiteral("Nevaru izveidot atskaiti !!!\n")) +
          kluda);
}

void TPrAtskaite::Zinot(const QString& teksts, ui::Icon ikona) const {
    if (Zinas) Zinas->show(teksts, QString(), ikona);
}

// With no message handler set, the answer counts as Yes, so a run without a user goes on.
bool TPrAtskaite::Jautat(const QString& teksts) const {
    return !Zinas || Zinas->ask(teksts, QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) == ui::Yes;
}

// The first row that cannot be inserted stops the export for the rest of the run, while printing
// continues; the flag is cleared when the next run starts.
void TPrAtskaite::EksportetRindu() {
    if (!Eksports || EksportsApturets) return;
    EksportaRinda(*Eksports);
    if (!Eksports->InsertLine()) EksportsApturets = true;
}

// Does its work once per run: a second call, or a run that had no query, returns at once.
void TPrAtskaite::Beigt() {
    if (m_beigta) return;
    m_beigta = true;
    if (Mylaiks) Mylaiks->Beigt();
    if (Eksports) {
        Eksports->Close();
        Eksports.reset();
    }
    // the snapshot holds old record versions until it ends
    // (all rows are fetched, so the rows stay readable after it ends)
    if (m_lasisana && m_lasisana->active() && (!ReportSQL.active() || ReportSQL.allFetched()))
        m_lasisana->commit();
}

// NERADITIEPCENU hides purchase prices throughout; NERIEPCENUIEZIM hides them only where the
// caller passes a set `precesAtzime`.
bool TPrAtskaite::IepirkumaCenaSlepta(bool precesAtzime) const {
    const Lietotajs l = FormasLietotajs(*this);
    return l.NERADITIEPCENU || (precesAtzime && l.NERIEPCENUIEZIM);
}

// The two arrays are matched by position, so a new condition goes into both at the same index. The
// condition replaces the earlier one instead of adding to it, and an unknown name throws, so a
// misspelt filter cannot pass unnoticed.
void TPrAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    db::Condition* const visi[] = {&NodaluWhere,       &PrecuGrupuWhere,   &KlientuWhere,
                                   &PrecuWhere,        &PiegadatajuWhere,  &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere,
                                   &AgentuWhere,       &StrukturvWhere};
    static const char* const nosaukumi[] = {"NodaluWhere",       "PrecuGrupuWhere",   "KlientuWhere",
                                            "PrecuWhere",        "PiegadatajuWhere",  "Papild1GrupuWhere",
                                            "Papild2GrupuWhere", "Papild3GrupuWhere", "KlGrupuWhere",
                                            "AgentuWhere",       "StrukturvWhere"};
    for (size_t i = 0; i < std::size(visi); ++i)
        if (loceklis == QLatin1String(nosaukumi[i])) {
            *visi[i] = nosacijums;
            return;
        }
    throw core::Error(QStringLiteral("%1: nezināms nosacījums %2").arg(FormasVards(), loceklis));
}

// Only a label element has its caption set here; a missing name or another kind of element throws.
// A label switched off by VeidotAtlasesJoslu is still accepted.
void TPrAtskaite::UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) {
    rep::Element* e = QuickRep1.element(etikete);
    if (!e || e->kind != rep::ElementKind::Label)
        throw core::Error(QStringLiteral("%1: nav atlases etiķetes %2").arg(FormasVards(), etikete));
    e->caption = teksts;
}

void TPrAtskaite::UzstaditPeriodu(const QDate& no, const QDate& lidz) {
    DatumsNo = no;
    DatumsLidz = lidz;
}

void TPrAtskaite::UzstaditKartosanu(int kartosana) {
    Kartosana = kartosana;
}

// Opcija decides which names the form knows; its false becomes an error here instead of a setting
// silently dropped.
void TPrAtskaite::UzstaditOpciju(const QString& nosaukums, const QVariant& vertiba) {
    if (!Opcija(nosaukums, vertiba))
        throw core::Error(QStringLiteral("%1: nezināma opcija %2").arg(FormasVards(), nosaukums));
}

void TPrAtskaite::UzstaditVirsrakstu(const QString& virsraksts) {
    QuickRep1.title = virsraksts;
}

void TPrAtskaite::Skatit(QWidget* owner) {
    QuickRep1.preview(owner);
}
