/*
 * Prints the four Intrastat survey forms with their title sheets and writes the survey's XML file.
 * The table form takes its columns from FormasKolonnas when it is built; its Sagatavot then reads
 * the rows and the respondent, fills the row source, counts the sheets and writes the file. It
 * also leaves the row count and period in IntrastatPedejais, one entry per form variant. The title
 * sheet reads that entry, so the table has to be prepared first, in the same run of the program.
 */
#include "reports/declarations/PrIntrastatForm.h"

#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "reports/declarations/DeklaracijasFails.h"

namespace {

// Printable width in mm. The table's columns are divided out of it and the right-aligned labels of
// both sheets are placed from it, so a change moves them together.
const double Platums = 277;

// One printed column. `lauks` must be a name in Lauki; `skaitlis` right-aligns the cell and prints
// it without decimals.
struct Kolonna {
    const char* virsraksts;
    const char* lauks;
    bool skaitlis;
};

// The order here is the printed order and also decides the column letters: 1A's seven columns
// become A to G, 1B's ten become A to J. Inserting a column shifts the letters of those after it.
std::vector<Kolonna> FormasKolonnas(IntrastatVeids v) {
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return {{"Zovade KN kods", "KN_KODS", false},
                {"Faktūrrēķinā norādītā summa, EUR (veselos skaitļos)", "SUMMA", true},
                {"Neto masa, kg (veselos skaitļos)", "NETTO", true},
                {"Daudzums papildmērvienībā (veselos skaitļos)", "DAUDZUMS", true},
                {"Nosūtī-tājvalsts kods", "VALSTS_KODS", false},
                {"Izcelsmes valsts kods", "IZCVALSTS_KODS", false},
                {"Darījuma veida kods", "INTRA_DARV", false}};
    // 1B tells two amounts apart: the invoice sum comes from SummaBezParrekin and the statistical
    // value from SUMMA, whereas 1A prints SUMMA as its invoice sum.
    case IntrastatVeids::Ieved1B:
        return {{"Zovade KN kods", "KN_KODS", false},
                {"Faktūrrēķinā norādītā summa, EUR (veselos skaitļos)", "SummaBezParrekin", true},
                {"Neto masa, kg (veselos skaitļos)", "NETTO", true},
                {"Daudzums papildmērvienībā (veselos skaitļos)", "DAUDZUMS", true},
                {"Nosūtītāj-valsts kods", "VALSTS_KODS", false},
                {"Izcelsmes valsts kods", "IZCVALSTS_KODS", false},
                {"Darījuma veida kods", "INTRA_DARV", false},
                {"Trans-porta veida kod", "INTRA_TRANSP", false},
                {"Piegādes nosacījumu kods", "INTRA_PIEGADE", false},
                {"Statistiskā vērtība, EUR (veselos skaitļos)", "SUMMA", true}};
    case IntrastatVeids::Izved2A:
        return {{"Zovade KN kods", "KN_KODS", false},
                {"Faktūrrēķinā norādītā summa, EUR (veselos sk.)", "SUMMA", true},
                {"Neto masa, kg (veselos sk.)", "NETTO", true},
                {"Daudzums papildmērv. (veselos sk.)", "DAUDZUMS", true},
                {"Saņēmējvalsts kods", "VALSTS_KODS", false},
                {"Darījuma veida kods", "INTRA_DARV", false},
                {"Izcelsmes valsts kods", "IZCVALSTS_KODS", false},
                {"Partnera ID numurs", "PVNKODS", false}};
    case IntrastatVeids::Izved2B:
        return {{"Zovade KN kods", "KN_KODS", false},
                {"Faktūrr.norādītā summa, EUR", "SUMMA", true},
                {"Neto masa, kg (veselos sk.)", "NETTO", true},
                {"Daudzums papildmērv. (veselos sk.)", "DAUDZUMS", true},
                {"Saņēmējvalsts kods", "VALSTS_KODS", false},
                {"Darījuma veida kods", "INTRA_DARV", false},
                {"Transp. veida kods", "INTRA_TRANSP", false},
                {"Pieg. nosac. kods", "INTRA_PIEGADE", false},
                {"Stat.vērtība EUR", "SUMMA", true}};
    }
    return {};
}

// Sagatavot appends its values by position, so this order must match the append there, value for
// value. A field added in one place has to be added at the same place in the other.
const QStringList Lauki = {QStringLiteral("KN_KODS"),          QStringLiteral("INTRASTAT_C"),
                           QStringLiteral("INTRASTAT_D"),      QStringLiteral("NETTO"),
                           QStringLiteral("DAUDZUMS"),         QStringLiteral("SUMMA"),
                           QStringLiteral("SummaBezParrekin"), QStringLiteral("VALSTS_KODS"),
                           QStringLiteral("IZCVALSTS_KODS"),   QStringLiteral("INTRA_DARV"),
                           QStringLiteral("INTRA_TRANSP"),     QStringLiteral("INTRA_PIEGADE"),
                           QStringLiteral("PVNKODS")};

// The title band holds no selection captions: the standard ones are left out.
const QStringList BezAtlases = {QStringLiteral("-")};

} // namespace

// The entries live until the program ends and are overwritten by the next preparation of the same
// variant. The enum value is the index, so the four variants must keep the values 0 to 3.
IntrastatNodotais& IntrastatPedejais(IntrastatVeids v) {
    static IntrastatNodotais pedejie[4];
    return pedejie[int(v)];
}

TPrIntrastat::TPrIntrastat(db::Connection& db, IntrastatVeids veids, const QString& name)
    : TPrAtskaite(db, name, QStringLiteral("Pārskats")), Veids(veids) {
    QuickRep1.rows = &m_rindas;
    m_rindas.setFields(Lauki);
    // A period without movements still gives a printed form.
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    QuickRep1.page.landscape = true;
    BezHronometra = true;
    LapasPlatums(QuickRep1, Platums);
    VeidotAtlasesJoslu(BezAtlases);
    // QRSysData2 is off because lbLapa below prints the page number in the survey's own wording.
    for (const char* e : {"shISIORGNOS", "QRSysData1", "QRSysData2"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = false;

    const QFont virsraksts = rep::defaultFont(10, true), teksts = rep::defaultFont(8),
                trekns = rep::defaultFont(8, true);
    QRBand5->height = 24;
    // Moved below the headings added to this band, the lowest of which end at 15 mm.
    QuickRep1.element(QStringLiteral("QRSysData3"))->top = 18;
    QRBand5
        ->addExpression(
            QStringLiteral("lbLapa"), 0, 0, 60, 4,
            [this]() -> QVariant {
                // Worked out while printing, when LapuSkaits is already set by Sagatavot. With 32
                // rows the second sheet reads "2. lpp. no 3 lpp.".
                return QStringLiteral("%1. lpp. no %2 lpp.").arg(QuickRep1.pageNumber()).arg(LapuSkaits);
            })
        ->font = teksts;
    rep::Element* p =
        QRBand5->addLabel(QStringLiteral("lbPapildlapa"), 0, 0, Platums, 5, QStringLiteral("PAPILDLAPA"));
    p->align = Qt::AlignHCenter;
    p->font = virsraksts;
    rep::Element* f =
        QRBand5->addLabel(QStringLiteral("lbForma"), 0, 5, Platums, 5, IntrastatVirsraksts(veids));
    f->align = Qt::AlignHCenter;
    f->font = virsraksts;
    // Left blank here; Sagatavot finds this label by name and puts the period in it, and completes
    // lbNMK with the tax number in the same way.
    QRBand5->addLabel(QStringLiteral("QRLabel8"), 0, 11, 60, 4, QString())->font = trekns;
    QRBand5->addLabel(QStringLiteral("lbNMK"), Platums - 80, 11, 80, 4, QStringLiteral("NMK:"))->align =
        Qt::AlignRight;

    const std::vector<Kolonna> kolonnas = FormasKolonnas(veids);
    // The number column keeps 12 mm and the rest is shared equally: 265 mm gives 26.5 mm a column
    // for 1B's ten and about 37.9 mm for 1A's seven.
    const double nr = 12, platums = (Platums - nr) / double(kolonnas.size());
    QRBand3->height = 16;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("lbNrpk"), 0, 1, nr, 14, QStringLiteral("Nr.p.k."))->font = trekns;
    rep::Element* numurs =
        QRBand2->addExpression(QStringLiteral("RindasNr"), 0, 0.5, nr, 4, [this]() -> QVariant {
            // Numbering restarts on each sheet: positions 0 to 14 print 1 to 15, and position 15
            // prints 1 again.
            return m_rindas.position() % IntrastatRindasLapa + 1;
        });
    numurs->font = teksts;
    // a new sheet after every fifteenth line keeps the sheets' numbering that the survey file's row codes
    // name
    QRBand2->beforePrint = [this]() {
        // The flag is set anew for each row, or it would stay on after the first break. Position 0
        // is excluded because the first row needs no break before it; position 15 starts the
        // second sheet and position 16 turns the flag off again.
        QRBand2->newPageBefore = m_rindas.position() > 0 && m_rindas.position() % IntrastatRindasLapa == 0;
        return true;
    };
    double x = nr;
    char burts = 'A';
    for (const Kolonna& k : kolonnas) {
        const QString lauks = QString::fromLatin1(k.lauks);
        // Elements are named by letter rather than by field, which keeps 2B's two SUMMA columns
        // apart. The letter also ends the heading, as in "Zovade KN kods (A)".
        rep::Element* v = QRBand3->addLabel(
            QStringLiteral("lbKol") + QLatin1Char(burts), x, 1, platums - 1, 14,
            QString::fromUtf8(k.virsraksts) + QStringLiteral(" (") + QLatin1Char(burts) + QLatin1Char(')'));
        v->font = trekns;
        v->stretch = true;
        rep::Element* e = QRBand2->addField(QStringLiteral("Kol") + QLatin1Char(burts), x, 0.5, platums - 1,
                                            4, lauks, k.skaitlis ? QStringLiteral("0") : QString());
        e->font = teksts;
        if (k.skaitlis) e->align = Qt::AlignRight | Qt::AlignTop;
        // goods declared without net mass or without quantity print an empty cell (the file keeps the number)
        if (lauks == QLatin1String("NETTO") || lauks == QLatin1String("DAUDZUMS")) {
            // Net mass and quantity have separate switches, so a row can leave one cell empty and
            // still print the other.
            const QString slegis = lauks == QLatin1String("NETTO") ? QStringLiteral("INTRASTAT_C")
                                                                   : QStringLiteral("INTRASTAT_D");
            // `slegis` is captured by value because the handler runs during printing, long after
            // this loop's local is gone. It looks at the current row, and only the printed text is
            // cleared.
            e->onPrint = [this, slegis](QString& t) {
                if (m_rindas.value(slegis).toString() == QLatin1String("-")) t.clear();
            };
        }
        x += platums;
        ++burts;
    }

    rep::Band* beigas = QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("QRBand6"), 14);
    beigas
        ->addLabel(QStringLiteral("lbAizpDatums"), 0, 1, 150, 4,
                   QStringLiteral("Aizpildīšanas datums: 20____. gada_____________________"))
        ->font = teksts;
    beigas
        ->addLabel(QStringLiteral("lbAizpilditajs"), 0, 6, 200, 4,
                   QStringLiteral("Veidlapas aizpildītājs:_________________________    "
                                  "____________________________   __________________"))
        ->font = teksts;
    // `pa` is the left edge in mm that sets each small caption below the signature line.
    for (auto [vards, teksts2, pa] :
         {std::tuple{"lbVards", "vārds, uzvārds", 45.0}, std::tuple{"lbAmats", "ieņemamais amats", 95.0},
          std::tuple{"lbParaksts", "paraksts", 150.0}})
        beigas->addLabel(QString::fromLatin1(vards), pa, 10, 40, 4, QString::fromUtf8(teksts2))->font =
            rep::defaultFont(7);
    // Only 1A has a signature caption after the rows; for the other variants the band is folded to
    // nothing.
    if (veids == IntrastatVeids::Ieved1A)
        QRBand4->addLabel(QStringLiteral("lbSumParaksts"), 150, 1, 40, 4, QStringLiteral("paraksts"))->font =
            teksts;
    else
        QRBand4->height = 0;
}

// Takes the options that fit the form's direction. The exclusion lists and Nemt3Cenas belong to
// arrivals, so a dispatch form answers false to them and its members keep their initial values.
bool TPrIntrastat::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = v.toInt();
        return true;
    }
    const bool ieved = Veids == IntrastatVeids::Ieved1A || Veids == IntrastatVeids::Ieved1B;
    if (ieved && (n == QLatin1String("IzslegtKNKodi") || n == QLatin1String("IzslegtValstis"))) {
        const QStringList s = v.toStringList();
        std::array<QString, 7>& kur = n == QLatin1String("IzslegtKNKodi") ? IzslegtKNKodi : IzslegtValstis;
        // All seven slots are rewritten, so a shorter list also wipes what an earlier one left:
        // two entries fill slots 0 and 1 and empty the other five. Entries past the seventh are
        // not taken.
        for (int i = 0; i < 7; ++i)
            kur[i] = i < s.size() ? s[i] : QString();
        return true;
    }
    if (ieved && n == QLatin1String("Nemt3Cenas")) {
        Nemt3Cenas = v.toBool();
        return true;
    }
    return false;
}

// Prepares the printed rows first and the file last, so trouble with the file costs the clerk a
// warning and not the printout.
void TPrIntrastat::Sagatavot() {
    IntrastatPieprasijums p;
    p.veids = Veids;
    p.no = DatumsNo;
    p.lidz = DatumsLidz;
    p.apstiprinasana = Apstiprinasana;
    p.nodalas = NodaluWhere;
    p.klienti = KlientuWhere;
    p.klientuGrupas = KlGrupuWhere;
    p.agenti = AgentuWhere;
    p.preces = PrecuWhere;
    p.knKodi = IzslegtKNKodi;
    p.valstis = IzslegtValstis;
    p.nemt3Cenas = Nemt3Cenas;

    // a fresh snapshot per run: it sees what was committed up to now
    db::Transaction& t = Lasisana();
    if (t.active()) t.commit();
    // Collects pairs of goods code and country whose sum had no other row to move to; they are
    // reported once the reading is over.
    std::vector<std::pair<QString, QString>> palikusi;
    m_dati = IntrastatRindas(Savienojums(), t, p, &palikusi);
    m_respondents = LasitIntrastatRespondentu(Savienojums(), t);
    // Ends the reading before the messages and the file writing below, so the transaction does not
    // stay open while the clerk reads a warning.
    t.commit();

    // Without this a second preparation of the same form would print its rows after those of the
    // first.
    m_rindas.clear();
    for (const IntrastatRinda& r : m_dati)
        m_rindas.append({r.knKods, r.intrastatC, r.intrastatD, r.netto, r.daudzums, r.summa,
                         r.summaBezParrekin, r.valstsKods, r.izcValstsKods, r.darijums, r.transports,
                         r.piegade, r.pvnKods});
    const int n = int(m_dati.size());
    // Rounds up to whole sheets: 30 rows make 2, 31 make 3, and no rows make 0.
    LapuSkaits = n / IntrastatRindasLapa + (n % IntrastatRindasLapa ? 1 : 0);
    // Year and two-digit month of the starting date, such as "2024.03" for March; the end date
    // plays no part.
    Periods = QStringLiteral("%1.%2").arg(DatumsNo.year()).arg(DatumsNo.month(), 2, 10, QLatin1Char('0'));
    QuickRep1.element(QStringLiteral("QRLabel8"))->caption = Periods;
    QuickRep1.element(QStringLiteral("lbNMK"))->caption = QStringLiteral("NMK: ") + m_respondents.nodoklaNr;
    // Stored ahead of the file steps, so the title sheet has its figures even when no file gets
    // written.
    IntrastatPedejais(Veids) = {n, Periods};

    for (const auto& [kods, valsts] : palikusi)
        Zinot(
            TranslateLine(FormasVards(), QStringLiteral("PariPaliek"),
                          QStringLiteral("Ievedumā 1B KN kods %1 paliek: valstij %2 nav citu rindu, uz kurām "
                                         "pārnest tā summu"),
                          {kods, valsts}),
            ui::Icon::Warning);
    // Emptied first so that a run that fails does not leave the path of an earlier file. It is set
    // again only after the writing has returned without an error.
    XmlFails.clear();
    // Without a survey host the file is skipped with a warning, while the rows prepared above
    // remain for printing.
    if (m_respondents.aptaujasHosts.isEmpty()) {
        Zinot(TranslateLine(
                  FormasVards(), QStringLiteral("XmlHosts"),
                  QStringLiteral("Iestatījumos nav norādīts statistikas pārvaldes e-aptaujas serveris: "
                                 "Intrastat XML fails netika izveidots")),
              ui::Icon::Warning);
        return;
    }
    const QString cels = DeklaracijasCels(IntrastatFailaVards(Veids));
    try {
        // The writer must use the path it is handed, `f`, and not `cels`: where the data goes
        // during writing is for RakstitVeselu to decide.
        RakstitVeselu(
            cels, [&](const QString& f) { RakstitIntrastatXml(f, Veids, m_respondents, DatumsNo, m_dati); });
        XmlFails = cels;
    } catch (const core::Error& e) {
        Zinot(TranslateLine(FormasVards(), QStringLiteral("XmlKluda"),
                            QStringLiteral("Nevar ierakstīt failu %1"), {cels}) +
                  QLatin1Char('\n') + e.message(),
              ui::Icon::Warning);
    }
}

// The four classes differ in the variant and the form name they pass on; the variant alone drives
// columns, options and file name.
TPrIntrastat1AIeved::TPrIntrastat1AIeved(db::Connection& db)
    : TPrIntrastat(db, IntrastatVeids::Ieved1A, QStringLiteral("PrIntrastat1AIeved")) {}
TPrIntrastat1BIeved::TPrIntrastat1BIeved(db::Connection& db)
    : TPrIntrastat(db, IntrastatVeids::Ieved1B, QStringLiteral("PrIntrastat1BIeved")) {}
TPrIntrastat2AIzved::TPrIntrastat2AIzved(db::Connection& db)
    : TPrIntrastat(db, IntrastatVeids::Izved2A, QStringLiteral("PrIntrastat2AIzved")) {}
TPrIntrastat2BIzved::TPrIntrastat2BIzved(db::Connection& db)
    : TPrIntrastat(db, IntrastatVeids::Izved2B, QStringLiteral("PrIntrastat2BIzved")) {}

namespace {

// The two texts on the title sheet that depend on the variant: the approval note and the form's
// code. They point at string literals, so nothing has to be freed.
struct TitulaZimes {
    const char *apstiprinats, *kods;
};
TitulaZimes Zimes(IntrastatVeids v) {
    switch (v) {
    case IntrastatVeids::Ieved1A:
        return {"03.02.2004. nr.2", "UPDK 0615504"};
    case IntrastatVeids::Ieved1B:
        return {"03.02.2004. nr.2", "UPDK 0615505"};
    case IntrastatVeids::Izved2A:
        return {"03.02.2004. nr.2", "UPDK 0615506"};
    case IntrastatVeids::Izved2B:
        return {"29.11.2004. CSP instrukcijas Nr.4 - INS-05 4.pielikums", "UPDK 0615507"};
    }
    return {"", ""};
}

} // namespace

// The whole sheet is laid out in the title band, 185 mm high, and the other bands are folded to
// zero. No row source is attached here, and printIfEmpty makes the sheet print all the same.
// Labels whose text depends on the data are created blank and filled by Sagatavot.
TPrIntrastatTitle::TPrIntrastatTitle(db::Connection& db, IntrastatVeids veids, const QString& name)
    : TPrAtskaite(db, name, QStringLiteral("Pārskats")), Veids(veids) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.landscape = true;
    BezHronometra = true;
    VeidotAtlasesJoslu(BezAtlases);
    QRBand5->enabled = false;
    QRBand5->height = 0;
    QRBand3->height = 0;
    QRBand2->height = 0;
    QRBand4->height = 0;

    rep::Band* b = QRBand1;
    b->height = 185;
    const QFont liels = rep::defaultFont(11, true), teksts = rep::defaultFont(9),
                trekns = rep::defaultFont(9, true);
    // Returns the element so that a caller can also align it; a label is left-hand unless that is
    // done.
    const auto label = [&](const char* vards, double x, double y, double w, const QString& t,
                           const QFont& f) {
        rep::Element* e = b->addLabel(QString::fromLatin1(vards), x, y, w, 5, t);
        e->font = f;
        return e;
    };
    // the office's emblems stood in these frames
    b->addShape(QStringLiteral("EmblemaCSP"), 0, 0, 30, 25, rep::ShapeKind::Rect);
    b->addShape(QStringLiteral("EmblemaIntrastat"), Platums - 30, 0, 30, 25, rep::ShapeKind::Rect);
    label("lbVirsraksts", 35, 2, Platums - 70,
          QStringLiteral("PĀRSKATS PAR TIRDZNIECĪBU AR EIROPAS SAVIENĪBAS DALĪBVALSTĪM"), liels)
        ->align = Qt::AlignHCenter;
    label("lbForma", 35, 9, Platums - 70, IntrastatVirsraksts(veids), liels)->align = Qt::AlignHCenter;
    // Right-aligned to end at 135 mm, so the period stands just before the word that starts at
    // 136.
    label("shAtsPeriods", 110, 16, 25, QString(), trekns)->align = Qt::AlignRight;
    label("lbMenesa", 136, 16, 30, QStringLiteral("mēneša"), teksts);
    const TitulaZimes z = Zimes(veids);
    label("lbApstiprinats", Platums - 110, 27, 110, QString::fromUtf8(z.apstiprinats), rep::defaultFont(7))
        ->align = Qt::AlignRight;
    label("lbFormasKods", Platums - 60, 32, 60, QString::fromUtf8(z.kods), trekns)->align = Qt::AlignRight;

    label("lbRespondents", 0, 30, 100, QStringLiteral("RESPONDENTS"), trekns);
    // `lauks` names the blank label that receives the value, and Sagatavot looks it up by the same
    // name, so the two lists must change together. The step from 51 to 62 in `y` leaves room for
    // the subheading at 57.
    const struct {
        const char *nosaukums, *vards, *lauks;
        double y;
    } respondents[] = {
        {"Nodokļu maksātāja reģistra kods:", "lbNodNr", "ISINOD_NR", 36},
        {"Nosaukums:", "lbNosaukums", "ISIORGNOS", 41},
        {"Pasta adrese:", "lbAdrese", "ISIORGADR", 46},
        {"Biroja vai pamatdarbības vienības adrese:", "lbBirojs", "ISIORGADR2", 51},
        {"Vārds, uzvārds:", "lbVardsUzvards", "ISIGNOS_GRAMATV", 62},
        {"Telefons:", "lbTelefons", "ISIORGTEL", 67},
        {"Fakss:", "lbFakss", "ISIORGFAKSS", 72},
        {"E-pasts:", "lbEpasts", "ISIFROM_ADRESS", 77},
    };
    label("lbAizpilditajs", 0, 57, 100, QStringLiteral("Veidlapas aizpildītājs"), trekns);
    for (const auto& r : respondents) {
        label(r.vards, 0, r.y, 70, QString::fromUtf8(r.nosaukums), teksts);
        label(r.lauks, 71, r.y, 120, QString(), trekns);
    }
    static const char BirojaAdrese[] = "Biroja vai pamatdarbības vienības "
                                       "adrese:_____________________________________________________________";
    const char* const parstavis[] = {"RESPONDENTA PILNVAROTAIS PĀRSTĀVIS",
                                     "Nodokļu maksātāja reģistra kods:________________________________",
                                     "Nosaukums:_________________________________________________",
                                     "Pasta adrese:________________________________________________",
                                     BirojaAdrese,
                                     "Veidlapas aizpildītājs",
                                     "Vārds, uzvārds:_______________________________________________",
                                     "Telefons:________________________ Fakss:______________________",
                                     "E-pasts:_____________________________________________________"};
    double y = 86;
    int i = 0;
    for (const char* t : parstavis) {
        ++i;
        label(QStringLiteral("lbParstavis%1").arg(i).toLatin1().constData(), 0, y, 190, QString::fromUtf8(t),
              i == 1 || i == 6 ? trekns : teksts);
        y += 5;
    }
    const char* const adresats[] = {
        "LATVIJAS REPUBLIKAS CENTRĀLĀ STATISTIKAS PĀRVALDE", "Lāčplēša iela1, Rīga, LV-1301, fakss 7366658",
        ("Centrālā statistikas pārvalde saskaņā ar Valsts statistikas likumu garantē sniegtās informācijas "
         "konfidencialitāti"),
        "Jāiesniedz Centrālajā statistikas pārvaldē", "10. datumā pēc pārskata perioda"};
    // The lines above run from 86 to 126 in steps of 5 and end at 131, so this block starts clear
    // of them. Its own five lines end at 165, above the row count at 172.
    y = 140;
    i = 0;
    for (const char* t : adresats) {
        ++i;
        label(QStringLiteral("lbAdresats%1").arg(i).toLatin1().constData(), 0, y, Platums,
              QString::fromUtf8(t), i == 1 ? trekns : teksts);
        y += 5;
    }
    label("QRLabel46", 0, 172, Platums, QString(), trekns);
}

void TPrIntrastatTitle::Sagatavot() {
    db::Transaction& t = Lasisana();
    // Ends a transaction left open from before, so the respondent's details are read as they stand
    // now.
    if (t.active()) t.commit();
    const IntrastatRespondents r = LasitIntrastatRespondentu(Savienojums(), t);
    t.commit();
    // The names must be those the constructor gave its value labels, since each is looked up and
    // its caption set directly.
    const std::pair<const char*, QString> vertibas[] = {
        {"ISINOD_NR", r.nodoklaNr},
        {"ISIORGNOS", r.nosaukums},
        {"ISIORGADR", r.adrese},
        // the office's address line repeats the legal address, as the form has it
        {"ISIORGADR2", r.adrese},
        {"ISIGNOS_GRAMATV", r.aizpilditajs},
        {"ISIORGTEL", r.telefons},
        {"ISIORGFAKSS", r.fakss},
        {"ISIFROM_ADRESS", r.epasts}};
    for (const auto& [vards, v] : vertibas)
        QuickRep1.element(QString::fromLatin1(vards))->caption = v;
    // Holds what the table form of the same variant left at its last preparation. If none was
    // prepared since the program started, the entry is still in its initial state.
    const IntrastatNodotais& d = IntrastatPedejais(Veids);
    QuickRep1.element(QStringLiteral("shAtsPeriods"))->caption = d.periods;
    QuickRep1.element(QStringLiteral("QRLabel46"))->caption =
        QStringLiteral("Kopējais aizpildīto rindu skaits pārskata veidlapā ") +
        QString::number(d.rinduSkaits);
}
