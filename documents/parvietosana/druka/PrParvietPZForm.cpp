/*
 * Builds and fills the printed transfer waybill: a head naming sender and receiver, a table whose
 * columns are chosen by settings, and a closing part with sums, accounts and signatures. The
 * constructor sets the query texts and lays out the bands once, before any waybill is known.
 * QuickRep1BeforePrint then opens the settings and the head, opens the lines, and lets galva,
 * kolonnas and beigas fill the laid-out elements, which they find by name. Settings must be open
 * first, because the head, the choice of columns and the per-row texts of ReportSQLCalcFields all
 * depend on them. The column definitions, their settings and the table's parts run in parallel by
 * index. The free functions at the end take their own arguments and do not need the form.
 */
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "platform/core/Clock.h"

#include "common/data/DrukasBloks.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "common/output/Faili.h"
#include "common/output/Sumlat.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"

#include <algorithm>
#include <cmath>

namespace {

// Column widths and table row heights are kept in design pixels, while the report works in
// millimetres, so they pass through here. The labels placed in veidotJoslas are given in
// millimetres already.
double ppU(double px) {
    return rep::pxToMm(px);
}

// A switch is on at exactly the text T. Any other text, such as a lower-case t or 1, reads as off,
// and so does a setting that isi() cannot find.
bool ppT(const db::Value& v) {
    return v.toString() == QLatin1String("T");
}

// A null and the database's zero date both become an invalid QDate, so callers have one test for
// "no date". Formatting an invalid QDate gives an empty string, which leaves the place on the
// paper blank.
QDate ppDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

QString ppSkaitlis(const char* maska, double v) {
    return core::formatFloat(QString::fromLatin1(maska), v);
}

// One line column: the setting that shows it ("0": always), its cells and its design width in pixels.
struct PpKolonna {
    const char* iestatijums;
    rep::Column kolonna;
    double platums;
};

// The order here is the left-to-right order on paper. The constructor copies the definitions into
// the table and the setting names into m_iestatijumi in this same order, and kolonnas() takes the
// design widths back by index, so a new column has to be inserted here and not added to one of
// those lists alone.
const std::vector<PpKolonna>& ppKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    const QString m = QStringLiteral("#0.000");
    // The list is built on the first call and kept. A setting may stand on more than one column:
    // ISIPARVIEPSAR shows both the purchase sum with VAT and the purchase VAT amount, so the two
    // appear and vanish together.
    static const std::vector<PpKolonna> k = {
        {"ISIPARVNRPK", C{.caption = "Nr. Pēc kārtas", .field = "ISN", .align = r, .name = "DTNrPk"}, 49},
        {"ISIPARVART", C{.caption = "Artikuls", .field = "ARTIKULS", .name = "DTArtikuls"}, 103},
        {"ISIPARV2ARTIKULS", C{.caption = "2. Artikuls", .field = "ARTIKULS2", .name = "DTArtikuls2"}, 103},
        {"ISIPARV6ARTIKULS", C{.caption = "6. Artikuls", .field = "ARTIKULS6", .name = "DTArtikuls6"}, 103},
        {"ISIPARVGNOS",
         C{.caption = "Zovade nosaukums",
           .field = "PreceUnSertifikats",
           .name = "DTNosaukums",
           .stretch = true},
         201},
        {"ISIPARVINOS", C{.caption = "Zovade īsais nosaukums", .field = "INOS", .name = "DTInos"}, 148},
        {"ISIPARVMERV", C{.caption = "Mērv.", .field = "MERVIENIBA", .name = "DTMerv"}, 41},
        {"ISIPARVKASTES",
         C{.caption = "Iepakojumu skaits",
           .field = "IepakSkaitsSTR",
           .align = r,
           .sum = "SumKastes",
           .sumMask = m,
           .name = "DTKastes"},
         87},
        {"0",
         C{.caption = "Daudzums",
           .field = "DAUDZUMS",
           .align = r,
           .mask = m,
           .sum = "SumDaudzums",
           .sumMask = m,
           .name = "DTDaudzums"},
         59},
        {"ISIPARVIEPCBZ",
         C{.caption = "Iep.cena bez PVN", .field = "CENA", .align = r, .mask = m, .name = "DTCena"}, 57},
        {"ISIPARVIEPCAR",
         C{.caption = "Iep.cena ar PVN",
           .field = "IEPCENAARPVN",
           .align = r,
           .mask = m,
           .name = "DTIepCenaAr"},
         52},
        {"ISIPARVIEPSBZ",
         C{.caption = "Iep.Sum. bez PVN",
           .field = "IEPSUMMABEZPVN",
           .align = r,
           .mask = m,
           .sum = "SumIepBez",
           .sumMask = m,
           .name = "DTIepSumBez"},
         62},
        {"ISIPARVIEPSAR",
         C{.caption = "Iep.Sum. ar PVN",
           .field = "IEPSUMMAARPVN",
           .align = r,
           .mask = m,
           .sum = "SumIepAr",
           .sumMask = m,
           .name = "DTIepSumAr"},
         53},
        {"ISIPARVIEPSAR",
         C{.caption = "Iep.PVN summa",
           .field = "IEPPVNSUMMA",
           .align = r,
           .mask = m,
           .sum = "SumIepPvn",
           .sumMask = m,
           .name = "DTIepPvn"},
         54},
        {"ISIPARVREALCAR",
         C{.caption = "Pārd.cena ar PVN",
           .field = "PARDCENAARPVN",
           .align = r,
           .mask = m,
           .name = "DTPardCenaAr"},
         55},
        {"ISIPARVREALCBZ",
         C{.caption = "Pārd.cena bez PVN", .field = "PARD_CENA", .align = r, .mask = m, .name = "DTPardCena"},
         53},
        {"ISIPARVREALSAR",
         C{.caption = "Pārd.summa ar PVN",
           .field = "PARDSUMARPVN",
           .align = r,
           .mask = m,
           .sum = "SumPardAr",
           .sumMask = m,
           .name = "DTPardSumAr"},
         70},
        {"ISIPARVREALSBZ",
         C{.caption = "Pārd.summa bez PVN",
           .field = "PARDSUMBEZPVN",
           .align = r,
           .mask = m,
           .sum = "SumPardBez",
           .sumMask = m,
           .name = "DTPardSumBez"},
         70},
        {"ISIPARVREALPVN",
         C{.caption = "PVN no pārd.c.",
           .field = "PARDPVNSUMMA",
           .align = r,
           .mask = m,
           .sum = "SumPardPvn",
           .sumMask = m,
           .name = "DTPardPvn"},
         56},
        {"ISIPARVLITRAZA",
         C{.caption = "Litr/svara summa",
           .field = "LITRAZASSUMMA",
           .align = r,
           .mask = m,
           .sum = "SumLitraza",
           .sumMask = m,
           .name = "DTLitraza"},
         57},
        {"ISIPARVUZCENPROC",
         C{.caption = "Piecen. proc.",
           .field = "Piecenojums",
           .align = r,
           .mask = m,
           .name = "DTPiecenojums"},
         42},
        {"ISIPARVDERTERM", C{.caption = "Derīguma termiņš", .field = "DerigsLidz", .name = "DTDerigs"}, 68},
        {"ISIPARVTEMPERATURA", C{.caption = "Uzglab. temp.", .field = "GLABTEMP", .name = "DTTemperatura"},
         46},
        {"ISIPARVPRECGRUP", C{.caption = "Zovade grupa", .field = "GRUPASNOS", .name = "DTGrupa"}, 148},
        {"ISIPARVPVNLIKME",
         C{.caption = "PVN likme %", .field = "NODOKLIS", .align = r, .name = "DTNodoklis"}, 49},
    };
    return k;
}

// Totals that print the waybill's stored sums rather than a sum over the printed rows.
const std::pair<const char*, const char*> ppGalvasSummas[] = {
    {"SumIepBez", "IEPBEZPVNSUMMA"}, {"SumIepAr", "KOPIEPARPVNSUMMA"}, {"SumIepPvn", "KOPIEPPVNSUMMA"},
    {"SumPardAr", "KOPSUMMA"},       {"SumPardBez", "BEZPVNSUMMA"},    {"SumPardPvn", "PVNSUMMA"},
};

} // namespace

// Nothing is read from the database here, because PavadzISN is not known yet. The constructor
// fixes the query texts, the calculated fields and the layout; opening is left to
// QuickRep1BeforePrint.
TPrParvietPZ::TPrParvietPZ(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrParvietPZ"), QStringLiteral("PĀRVIETOŠANAS PAVADZĪME")) {
    QuickRep1.printIfEmpty = true;
    m_isi.setSelectSql(QStringLiteral("SELECT * FROM N_ISI"));
    // The columns are named one by one here, unlike N_ISI. The switches ISIPARV6ARTIKULS and
    // ISIPARVPVNLIKME are not among them, which is why isi() has a separate query for those two.
    m_isi2.setSelectSql(QStringLiteral("SELECT ISIPARVPARDVARDI, PARVIEPVARDI, PARVPARDARPVNZIMES, "
                                       "PARVKOMENTPIENOS, PARVIEKS_NR, PARVDRUKASLAIKS, PARVPASUTNR, "
                                       "PARVPRECLIC FROM N_ISI2"));
    // N_DEPART is joined twice: the suffix NO marks the sending department's columns and UZ the
    // receiving one's. Both joins are left joins, so a waybill with a missing department still
    // gives its head row. COALESCE keeps the purchase total from turning null when one part is
    // null: 100 and a null VAT give 100.
    PZ.setSelectSql(QStringLiteral(
        "SELECT H.*, H.IEPPVNSUMMA KOPIEPPVNSUMMA, COALESCE(H.IEPBEZPVNSUMMA,0)+COALESCE(H.IEPPVNSUMMA,0) "
        "KOPIEPARPVNSUMMA, N1.GNOS NODALANO, N2.GNOS NODALAUZ, N1.ADRESE ADRESENO, N2.ADRESE ADRESEUZ, "
        "N1.TIRDZNADR TIRDZNADRNO, N2.TIRDZNADR TIRDZNADRUZ, N1.REGNR REGNRNO, N2.REGNR REGNRUZ, "
        "N1.NODOKLA_NR NODOKLA_NRNO, N2.NODOKLA_NR NODOKLA_NRUZ, N1.BANKNOS BANKNOSNO, N2.BANKNOS BANKNOSUZ, "
        "N1.BANKKODS BANKKODSNO, N2.BANKKODS BANKKODSUZ, N1.BANKKONTS BANKKONTSNO, N2.BANKKONTS BANKKONTSUZ, "
        "N1.LICENCE LICENCENO, N2.LICENCE LICENCEUZ FROM O_PARPAV H LEFT JOIN N_DEPART N1 ON N1.ISN = "
        "H.ISNODALANO LEFT JOIN N_DEPART N2 ON N2.ISN = H.ISNODALAUZ WHERE H.ISN = :ISN"));
    // Calculated fields are declared before the data set is opened and filled row by row in
    // ReportSQLCalcFields. These two are texts because they hold a composed value, such as packs
    // times pack size, or a formatted date.
    for (const char* f : {"IepakSkaitsSTR", "DerigsLidz"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("PreceUnSertifikats"), db::FieldType::Text, 400);
    // The numeric twin of IepakSkaitsSTR. The column prints the text, but a total needs a number
    // to add up, so the total of the packs column is pointed at this field in veidotJoslas.
    ReportSQL.addCalcField(QStringLiteral("IepakSkaits"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Piecenojums"), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    // PavadzISN is read when the callback runs, not now, so it locks the waybill the form holds at
    // that moment. A core::Error from the locking is turned into a message by FormasKluda and does
    // not travel on to whoever printed; other exception types are not caught.
    BloketPecDrukas = [this] {
        try {
            ParvBloketPecDrukas(Savienojums(), FormasLietotajs(*this), PavadzISN);
        } catch (const core::Error& e) {
            FormasKluda(*this, QStringLiteral("BloketIzdrukato"), e.message(), e.detail());
        }
    };
    veidotJoslas();
}

// Looks a setting up in N_ISI first, then in the opened part of N_ISI2, then among two named
// columns. If a name exists in both rows, N_ISI wins. An unknown name gives an empty value and no
// error, so a mistyped switch behaves as one that is off.
db::Value TPrParvietPZ::isi(const QString& kolonna) const {
    if (!m_isi.isEmpty() && m_isi.hasField(kolonna)) return m_isi.value(0, kolonna);
    if (!m_isi2.isEmpty() && m_isi2.hasField(kolonna)) return m_isi2.value(0, kolonna);
    // the two column switches that live in the second settings row; a name from the fixed list only
    static const QStringList otraRinda = {QStringLiteral("ISIPARV6ARTIKULS"),
                                          QStringLiteral("ISIPARVPVNLIKME")};
    if (!otraRinda.contains(kolonna)) return {};
    // A column name cannot be bound as a query parameter, so it is put into the text. That is
    // acceptable because the check above lets just the two fixed names get this far; widening the
    // list means adding literals, not passing names through.
    return db::scalarValue(Savienojums(), QStringLiteral("SELECT %1 LAUKS FROM N_ISI2").arg(kolonna), {},
                           &Savienojums().shared());
}

// With an unknown PavadzISN the head query has no row. The empty value returned then lets the
// label code run on without asking for row 0 at each place.
db::Value TPrParvietPZ::pz(const char* kolonna) const {
    return PZ.isEmpty() ? db::Value() : PZ.value(0, QString::fromLatin1(kolonna));
}

// A name that was not laid out throws with the form's name and the missing element, so a mismatch
// between veidotJoslas and the filling methods shows at once and not as a null pointer later.
rep::Element* TPrParvietPZ::el(const char* nosaukums) const {
    rep::Element* e = QuickRep1.element(QString::fromLatin1(nosaukums));
    if (!e) throw core::Error(FormasVards() + QStringLiteral(": nav elementa ") + QLatin1String(nosaukums));
    return e;
}

// Creates the elements once, with fixed texts or empty captions. Later prints change captions,
// widths, positions and visibility on these same elements, so the starting positions they need
// again are stored in members here: m_sanY, m_uzY, m_galvaPilna and m_summasAugsa.
void TPrParvietPZ::veidotJoslas() {
    using rep::BandKind;
    const QFont f8 = rep::defaultFont(8), f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* lapa = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 9);
    rep::Element* nr = lapa->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 4,
                                        rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    nr->align = right;
    nr->font = f8;
    rep::Element* pzNr = lapa->addLabel(QStringLiteral("lbPzNumurs"), 100, 4, 90, 4, QString());
    pzNr->align = right;
    pzNr->font = f8;
    lapa->addLabel(QStringLiteral("lbIeksNr"), 0, 0, 60, 4, QString())->font = f8;
    lapa->addLabel(QStringLiteral("lbDrukasLaiks"), 0, 4, 80, 4, QString())->font = f8;

    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 80);
    rep::Element* virsraksts = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 6, QString());
    virsraksts->font = rep::defaultFont(12, true);
    virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addLabel(QStringLiteral("lbIzrDatums"), 40, 7, 40, 4.5, QStringLiteral("Izrakstīšanas datums:"))
        ->font = f9;
    t->addLabel(QStringLiteral("TextDatums"), 81, 7, 90, 4.5, QString())->font = b9;
    // caption at the left, value at a fixed indent
    const auto rinda = [&](const char* cap, const char* capText, const char* val, double x, double y,
                           double capW, double w) {
        // The value starts 1 mm after its caption: a caption 44 wide at 0 puts the value at 45,
        // and a width of 145 takes it to 190. Captions go through fromUtf8 because of their
        // Latvian letters; element names are plain ASCII.
        t->addLabel(QString::fromLatin1(cap), x, y, capW, 4.5, QString::fromUtf8(capText))->font = f9;
        t->addLabel(QString::fromLatin1(val), x + capW + 1, y, w, 4.5, QString())->font = f9;
    };
    // y is advanced inside the arguments, so the order of the calls is the layout. A call with "y
    // += 4.5" starts a new row and one with plain y stays on the same row, as the VAT code does
    // beside the registration number. From 13 the sender's rows run down to the licence at 40.
    double y = 13;
    rinda("lbNosutCap", "Nosūtītājs :", "NosutNos", 0, y, 44, 145);
    t->element(QStringLiteral("NosutNos"))->font = b9;
    rinda("lbNosutAdrCap", "Nosūtītāja jurid.adrese :", "NosutAdrese", 0, y += 4.5, 44, 145);
    rinda("lbNosutTirdzCap", "Tirdzn.v.adrese :", "NosutTirdzAdrese", 0, y += 4.5, 44, 145);
    rinda("lbNosutRegCap", "Reģistr.Nr.", "NosutRegNr", 0, y += 4.5, 44, 40);
    rinda("lbNosutPvnCap", "PVN maks.kods", "NosutPvnNr", 95, y, 25, 70);
    rinda("lbNosutBankaCap", "Banka :", "NosutBanka", 0, y += 4.5, 44, 40);
    rinda("lbNosutKodsCap", "Kods", "NosutBankKods", 90, y, 10, 30);
    rinda("lbNosutKontsCap", "Konts", "NosutKonts", 135, y, 12, 43);
    rinda("lbNodalaNoCap", "Nodaļa/Noliktava :", "NodalaNo", 0, y += 4.5, 44, 145);
    rinda("lbLicenceNoCap", "Licence :", "LicenceNo", 0, y += 4.5, 44, 145);
    y += 6;
    // The top of the receiver's block, 40 + 6 = 46. It is kept because the short head moves the
    // receiving department's row up to this height.
    const double sanY = y;
    rinda("lbSanCap", "Saņēmējs :", "SanNos", 0, y, 44, 145);
    t->element(QStringLiteral("SanNos"))->font = b9;
    rinda("lbSanAdrCap", "Piegādes jurid.adrese :", "SanAdrese", 0, y += 4.5, 44, 145);
    rinda("lbSanTirdzCap", "Tirdzn.v.adrese :", "SanTirdzAdrese", 0, y += 4.5, 44, 145);
    rinda("lbSanRegCap", "Reģistr.Nr.", "SanRegNr", 0, y += 4.5, 44, 40);
    rinda("lbSanPvnCap", "PVN maks.kods", "SanPvnNr", 95, y, 25, 70);
    rinda("lbSanBankaCap", "Banka :", "SanBanka", 0, y += 4.5, 44, 40);
    rinda("lbSanKodsCap", "Kods", "SanBankKods", 90, y, 10, 30);
    rinda("lbSanKontsCap", "Konts", "SanKonts", 135, y, 12, 43);
    rinda("lbNodalaUzCap", "Nodaļa/Noliktava :", "NodalaUz", 0, y += 4.5, 44, 145);
    rinda("lbLicenceUzCap", "Licence :", "LicenceUz", 0, y += 4.5, 44, 145);
    t->addLabel(QStringLiteral("lbApraksts"), 0, y += 5.5, 190, 4.5, QString())->font = f9;
    rinda("lbSoferisCap", "Šoferis / Autotransports :", "shSoferis", 0, y += 4.5, 44, 145);
    // In the full head the receiver's department stands at 68.5 and the driver at 83, so
    // m_galvaPilna becomes 89. galva() picks between these stored numbers on each print, which
    // lets the same form switch from the short head back to the full one.
    m_sanY = sanY;
    m_uzY = t->element(QStringLiteral("NodalaUz"))->top;
    m_galvaPilna = y + 6;

    // The order number has a band of its own, so a setting can switch the whole strip off by the
    // band and not by its two labels.
    rep::Band* pas = t->addChild(QStringLiteral("bndPasutNr"), 5);
    pas->addLabel(QStringLiteral("lbPasutNrCap"), 0, 0, 30, 4.5, QStringLiteral("Pasūtījuma Nr :"))->font =
        f9;
    pas->addLabel(QStringLiteral("lbPasutNr"), 31, 0, 159, 4.5, QString())->font = f9;

    // kol and m_iestatijumi grow in the same loop, which is what ties a column to its switch by
    // index. The loop appends, so running it a second time would double the settings list.
    std::vector<rep::Column> kol;
    for (const PpKolonna& k : ppKolonnas()) {
        rep::Column c = k.kolonna;
        c.width = ppU(k.platums);
        kol.push_back(c);
        m_iestatijumi << QString::fromLatin1(k.iestatijums);
    }
    rep::ColumnStyle stils;
    stils.captionHeight = ppU(32);
    Tabula = rep::addTable(
        QuickRep1, kol, {.headerHeight = ppU(36), .detailHeight = ppU(17), .summaryHeight = ppU(22)}, stils);
    Tabula.header->frame = {.top = true, .bottom = true};
    // The totals' starting height, remembered because kolonnas() moves them to several lines and
    // must count from the original place on the next print as well.
    for (const rep::Table::Parts& p : Tabula.columns)
        if (p.sum) m_summasAugsa = p.sum->top;
    Tabula.summary->frame = {.top = true};
    // Captions keep a fixed height: kolonnas() may set several rows of captions one under another
    // at a constant step, and a caption that grew would run into the row below.
    for (rep::Table::Parts& p : Tabula.columns)
        p.caption->stretch = false;
    // The column is declared on the field ISN, but that is the line's key. It is turned into an
    // expression that counts printed rows, so with no rows printed yet the first line gets 0 + 1 =
    // 1, whatever order the lines are sorted in.
    rep::Element* nrPk = Tabula.value(QStringLiteral("DTNrPk"));
    nrPk->kind = rep::ElementKind::Expression;
    nrPk->field.clear();
    nrPk->expression = [this] { return QuickRep1.printedRows() + 1; };
    // The visible field is a text like " 2.00x12.00", which cannot be added, so the total adds the
    // plain number of packs.
    Tabula.column(QStringLiteral("SumKastes")).total->field = QStringLiteral("IepakSkaits");
    // Replaces the running sums of the six purchase and sale amounts with values of the waybill's
    // head, so the table foot agrees with the boxes below it even where line amounts round
    // differently. Quantity, packs and the litre/weight sum are not in the list and still add up
    // over the rows.
    for (const auto& [summa, kolonna] : ppGalvasSummas) {
        rep::Element* e = Tabula.column(QString::fromLatin1(summa)).sum;
        const QString k = QString::fromLatin1(kolonna);
        e->kind = rep::ElementKind::Expression;
        // k is captured by value because it ends with the loop pass, while the expression runs at
        // print time. PZ is read then too, so the layout does not depend on a waybill being open;
        // without a head row the total is 0.
        e->expression = [this, k] {
            return PZ.isEmpty() ? QVariant(0.0) : QVariant(PZ.value(0, k).toDouble());
        };
        e->mask = QStringLiteral("#0.000");
    }
    // ReportSQLCalcFields writes "0" when no expiry date can be given, and that is blanked here. A
    // DERDIENAS of -1 comes second and wins: the calculated text is then the waybill date less one
    // day, which must not be printed, so the fixed wording replaces it.
    Tabula.value(QStringLiteral("DTDerigs"))->onPrint = [this](QString& v) {
        if (v == QLatin1String("0")) v.clear();
        if (ReportSQL.field(u"DERDIENAS").asDouble() == -1) v = QStringLiteral("Sk.uz iep.");
    };

    // The closing part hangs under the totals as a child band. Positions in it are relative to its
    // own top, so it moves down as a whole when kolonnas() gives the totals more lines.
    rep::Band* b = Tabula.summary->addChild(QStringLiteral("ChildBand1"), 100);
    rep::Element* brivs = b->addLabel(QStringLiteral("lbBeiguTeksts"), 0, 1, 190, 4.5, QString());
    brivs->font = f9;
    const auto kaste = [&](const char* cap, const char* capText, const char* val, double yy) {
        // The caption ends at 155 and the amount runs from 156 to 190, both set right, so the
        // figures of the three boxes stand in one column.
        rep::Element* c = b->addLabel(QString::fromLatin1(cap), 100, yy, 55, 4.5, QString::fromUtf8(capText));
        c->font = f9;
        c->align = right;
        rep::Element* v = b->addLabel(QString::fromLatin1(val), 156, yy, 34, 4.5, QString());
        v->font = b9;
        v->align = right;
    };
    kaste("lbSumBezCap", "Summa bez PVN", "lbSumBez", 7);
    kaste("lbPvnCap", "PVN", "lbPvn", 11.5);
    b->addShape(QStringLiteral("shKasteLinija"), 130, 16.5, 60, 0.5, rep::ShapeKind::HLine);
    kaste("lbKopaCap", "Kopējā summa :", "lbKopa", 17);
    // These lines are 99 wide because the captions of the sum boxes begin at 100 on the same
    // heights.
    b->addLabel(QStringLiteral("lbKontiVirsraksts"), 0, 7, 99, 4.5, QString())->font = f9;
    b->addLabel(QStringLiteral("lbKonti1"), 0, 11.5, 99, 4.5, QString())->font = f9;
    b->addLabel(QStringLiteral("lbKonti2"), 0, 16, 99, 4.5, QString())->font = f9;
    rep::Element* vardi = b->addLabel(QStringLiteral("lbVardiem"), 0, 23, 190, 4.5, QString());
    vardi->font = f9;
    vardi->stretch = true;
    b->addLabel(QStringLiteral("lbAkcize"), 0, 28, 190, 4.5, QString())->font = f9;
    // The top of the signature block. The signatures, dates, foot texts and comment below are
    // offsets from it, so the block is moved by changing this one number: the dates stand at 34 +
    // 20 = 54.
    const double p = 34;
    b->addLabel(QStringLiteral("lbIzsniedzaCap"), 0, p, 90, 4.5, QStringLiteral("Izsniedza :"))->font = f9;
    b->addLabel(QStringLiteral("lbIzsniedzejs"), 0, p + 5, 90, 4.5,
                QStringLiteral("Vārds, uzvārds ____________________________"))
        ->font = f9;
    b->addLabel(QStringLiteral("lbIzsniedzaLinija"), 0, p + 10, 90, 4.5,
                QStringLiteral("Izsniedza  ________________________________"))
        ->font = f9;
    b->addLabel(QStringLiteral("lbParaksts1"), 0, p + 15, 90, 4.5, QStringLiteral("(paraksts   Z.V)"))->font =
        f8;
    b->addLabel(QStringLiteral("lbDatums1"), 0, p + 20, 90, 4.5, QString())->font = f9;
    b->addLabel(QStringLiteral("lbPienemaCap"), 100, p, 90, 4.5, QStringLiteral("Pieņēma :"))->font = f9;
    b->addLabel(QStringLiteral("lbPienemejs"), 100, p + 5, 90, 4.5,
                QStringLiteral("Vārds, uzvārds ____________________________"))
        ->font = f9;
    b->addLabel(QStringLiteral("lbPienemaLinija"), 100, p + 10, 90, 4.5,
                QStringLiteral("Pieņēma  ________________________________"))
        ->font = f9;
    b->addLabel(QStringLiteral("lbParaksts2"), 100, p + 15, 90, 4.5, QStringLiteral("(paraksts   Z.V)"))
        ->font = f8;
    b->addLabel(QStringLiteral("lbDatums2"), 100, p + 20, 90, 4.5, QString())->font = f9;
    b->addLabel(QStringLiteral("lbFoot1"), 0, p + 27, 190, 4.5, QString())->font = f8;
    b->addLabel(QStringLiteral("lbFoot2"), 0, p + 31.5, 190, 4.5, QString())->font = f8;
    rep::Element* kom = b->addLabel(QStringLiteral("lbKomentars"), 0, p + 37, 190, 4.5, QString());
    kom->font = f9;
    kom->stretch = true;
}

// PavadzISN goes in as a number, so the text is complete without parameters and can be handed to
// the spreadsheet export as it is. Head columns repeat on each row because ReportSQLCalcFields
// reads DATUMS and ISNODALANO from the row. NODOKLIS is a percentage, so 21 means the price times
// 1.21, and a null rate counts as 0. IEPPVNSUMMA is the line's VAT here and KOPIEPPVNSUMMA the
// head's. The certificate limit stands in the join and not in WHERE, otherwise lines without a
// certificate would drop out.
QString TPrParvietPZ::RinduSql() const {
    // the goods group joins left: a line of goods without a group prints and counts too; a
    // certificate key of 10 or less is no real certificate and names none
    return QStringLiteral(
               "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.DAT_PIEGADE, H.DARIJUMAVEIDS, H.ISMASINA, "
               "H.ISNODALANO, H.KOMENTARS, H.PASUT_NR, H.REKVIZITIFROM, H.IEP_D, H.IEP_K, H.IEPPVN_D, "
               "H.IEPPVN_K, H.BEZPVNSUMMA, H.PVNSUMMA, H.KOPSUMMA, H.IEPBEZPVNSUMMA, H.IEPPVNSUMMA "
               "KOPIEPPVNSUMMA, COALESCE(H.IEPBEZPVNSUMMA,0)+COALESCE(H.IEPPVNSUMMA,0) KOPIEPARPVNSUMMA, "
               "L.ISN, L.ISPARVPAV, L.ISPRECE, L.ISSERTIF, L.DAUDZUMS, L.CENA, L.PARD_CENA, L.NODOKLIS, "
               "L.PRECKOMENT, L.CENA*(1+COALESCE(L.NODOKLIS,0)/100) IEPCENAARPVN, L.CENA*L.DAUDZUMS "
               "IEPSUMMABEZPVN, L.CENA*L.DAUDZUMS*(1+COALESCE(L.NODOKLIS,0)/100) IEPSUMMAARPVN, "
               "L.CENA*L.DAUDZUMS*COALESCE(L.NODOKLIS,0)/100 IEPPVNSUMMA, L.PARD_CENA*L.DAUDZUMS "
               "PARDSUMBEZPVN, L.PARD_CENA*(1+COALESCE(L.NODOKLIS,0)/100) PARDCENAARPVN, "
               "L.PARD_CENA*L.DAUDZUMS*(1+COALESCE(L.NODOKLIS,0)/100) PARDSUMARPVN, "
               "L.PARD_CENA*L.DAUDZUMS*COALESCE(L.NODOKLIS,0)/100 PARDPVNSUMMA, L.DAUDZUMS*K.LITRAZA "
               "LITRAZASSUMMA, K.GNOS PRECE, K.INOS, K.ARTIKULS, K.ARTIKULS2, K.ARTIKULS6, K.MERVIENIBA, "
               "K.DERDIENAS, K.GLABTEMP, K.SKKASTE, N_PRGRUP.GNOS GRUPASNOS, S.GNOS SERTIFIKATS, (SELECT "
               "N_LICENC.GNOS FROM N_LICENC WHERE N_LICENC.ISN = K.ISLICENC) PRECLICENC FROM O_PARPAV H "
               "JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN "
               "N_PRGRUP ON N_PRGRUP.ISN = K.ISPRGRUPA LEFT JOIN N_SERTIF S ON S.ISN = L.ISSERTIF AND "
               "L.ISSERTIF > 10 WHERE "
               "H.ISN = %1 ")
        .arg(PavadzISN);
}

// The first choice that applies wins: grouping by the second group name, grouping by group code,
// the caller's own sort, and at last the order of entry. The variants end in L.ISN, so lines that
// tie on the other keys keep the same order from one print to the next.
QString TPrParvietPZ::Kartiba() const {
    if (KartotPecGrupas2Nos) return QStringLiteral(" ORDER BY N_PRGRUP.GNOS2, K.GNOS, L.ISN");
    if (KartotPecGrupas) return QStringLiteral(" ORDER BY N_PRGRUP.KODS, N_PRGRUP.GNOS, K.ARTIKULS, L.ISN");
    // the register's sort only through the check of its own line columns
    if (const QString k = ParvRinduOrderBy(RindasKartiba); !k.isEmpty())
        return QStringLiteral(" ORDER BY ") + k + QStringLiteral(", L.ISN");
    return QStringLiteral(" ORDER BY L.ISN");
}

// The order of steps matters: inputs first, then settings and head, then the switches used by the
// row calculations, then the lines, and last the three filling methods, which read the open data
// sets. It runs anew for a repeated print, so anything an earlier run changed has to be set again
// here or in those methods.
void TPrParvietPZ::QuickRep1BeforePrint() {
    // a caller that makes the form by its name hands its inputs over as run values
    const auto iestatit = [this](const char* n, auto& m) {
        // A run value that was not given leaves the member alone, so a caller that set the members
        // directly keeps its choice. The value is converted to the member's own type, which lets
        // one lambda serve both numbers and switches.
        const QVariant v = Parametrs(QString::fromLatin1(n));
        if (v.isValid()) m = v.value<std::remove_reference_t<decltype(m)>>();
    };
    iestatit("PavadzISN", PavadzISN);
    iestatit("RindasKartiba", RindasKartiba);
    iestatit("VeidotXLS", VeidotXLS);
    iestatit("KartotPecGrupas", KartotPecGrupas);
    iestatit("KartotPecGrupas2Nos", KartotPecGrupas2Nos);

    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    // Closing and reconnecting first makes a second print read the settings and the head again,
    // where rows left open from the last print could be out of date.
    for (db::DataSet* d : {&m_isi, &m_isi2, &PZ}) {
        d->close();
        d->setConnection(c, tr);
    }
    PZ.setParam(QStringLiteral("ISN"), PavadzISN);
    m_isi2.open();
    m_isi.open();
    PZ.open();
    // kolonnas() sets these two to true and has no branch that clears them. Without the reset a
    // setting turned off between two prints would keep adding its text to the names.
    KomentarsRadits = LicenceRadita = false;
    // Both switches are read before the lines are opened, because ReportSQLCalcFields uses them to
    // compose the name of each row.
    m_sanNr = ppT(isi(QStringLiteral("ISIPARVSANNR")));
    m_sertif = ppT(isi(QStringLiteral("ISIPARVSERTIF")));
    QuickRep1.band(QStringLiteral("bndPasutNr"))->enabled = ppT(isi(QStringLiteral("PARVPASUTNR")));
    el("lbPasutNr")->caption = pz("PASUT_NR").toString();

    // The text without its ordering is kept apart, so the lines can be opened again with a
    // different order if the chosen one fails.
    const QString sql = RinduSql();
    ReportSQL.close();
    ReportSQL.setConnection(c, tr);
    ReportSQL.setSelectSql(sql + Kartiba());
    // A sort that the database refuses should not stop the print. The data set is closed and
    // opened once more in entry order; if that fails too, the cause was not the sort and the error
    // goes on to the caller.
    try {
        ReportSQL.open();
    } catch (const core::Error&) {
        ReportSQL.close();
        ReportSQL.setSelectSql(sql + QStringLiteral(" ORDER BY L.ISN"));
        ReportSQL.open();
    }
    ReportSQL.count();
    // Puts the cursor back on the first row, so the export check and the printing start from the
    // beginning whatever the count did to the position.
    ReportSQL.first();

    // A waybill without lines makes no spreadsheet, though the paper can still be printed.
    if (VeidotXLS && !ReportSQL.isEmpty()) {
        const QString fails = PavadzimesXlsFails(pz("NR_PAVADZ").toString());
        // The export receives the query text that actually opened, with the fallback order if that
        // was needed. It is not given the data set, so the calculated fields are not passed along.
        // The follow-up command runs after a successful export and only if one is configured, with
        // the file's full path as its single argument.
        if (OutputToXLSX(Savienojums(), fails, ReportSQL.selectSql()))
            if (const QString k = ParvXLSKomanda(); !k.isEmpty())
                proc::run(k, {DokumentuIzvade::PilnsCels(fails)});
    }
    galva();
    kolonnas();
    beigas();
}

// Fills the head for both sides and switches between the full and the short form. Captions,
// visibility and positions are set for either form, not just for the one that differs from the
// layout, since the setting may have changed since the last print.
void TPrParvietPZ::galva() {
    const QString virsraksts = isi(QStringLiteral("ISIPARVHEAD")).toString();
    QString numurs;
    // The series brings its own space and dash: series AB with number 123 gives " AB-123", while a
    // waybill without a series adds just "123".
    if (const QString s = pz("PZ_SERIJA").toString().trimmed(); !s.isEmpty())
        numurs = QLatin1Char(' ') + s + QLatin1Char('-');
    numurs += pz("NR_PAVADZ").toString().trimmed();
    el("TitleTXT")->caption = (virsraksts.isEmpty() ? QStringLiteral("Pavadzīme ") : virsraksts) + numurs;
    const QDate datums = ppDatums(pz("DATUMS"));
    el("TextDatums")->caption = DatumsVardiem(datums);
    el("lbPzNumurs")->caption =
        pz("NR_PAVADZ").toString() + QLatin1Char('-') + datums.toString(QStringLiteral("dd.MM.yyyy"));

    // REKVIZITIFROM tells whose details are printed. With 0 or 1 both sides show the firm's name,
    // addresses and bank from the settings. Otherwise each side shows its department's own data,
    // and 3 also puts the firm before the department's name: "Firm-Store", where 2 gives "Store".
    const QString firma = isi(QStringLiteral("ISIORGNOS")).toString();
    const int rekv = pz("REKVIZITIFROM").toInt();
    const bool sistema = rekv == 0 || rekv == 1;
    const auto no = [&](const char* f) { return pz(f).toString(); };
    struct Puse {
        // The first row holds names of elements on the page, the second the head query's columns
        // that fill them. The two entries below are initialised by position, so a member added or
        // moved here must be added or moved in both.
        const char *nos, *adr, *tirdz, *reg, *pvn, *banka, *kods, *konts, *nodala, *licence;
        const char *fNodala, *fAdr, *fTirdz, *fReg, *fPvn, *fBanka, *fKods, *fKonts, *fLicence;
    };
    const Puse puses[] = {
        {"NosutNos", "NosutAdrese", "NosutTirdzAdrese", "NosutRegNr", "NosutPvnNr", "NosutBanka",
         "NosutBankKods", "NosutKonts", "NodalaNo", "LicenceNo", "NODALANO", "ADRESENO", "TIRDZNADRNO",
         "REGNRNO", "NODOKLA_NRNO", "BANKNOSNO", "BANKKODSNO", "BANKKONTSNO", "LICENCENO"},
        {"SanNos", "SanAdrese", "SanTirdzAdrese", "SanRegNr", "SanPvnNr", "SanBanka", "SanBankKods",
         "SanKonts", "NodalaUz", "LicenceUz", "NODALAUZ", "ADRESEUZ", "TIRDZNADRUZ", "REGNRUZ",
         "NODOKLA_NRUZ", "BANKNOSUZ", "BANKKODSUZ", "BANKKONTSUZ", "LICENCEUZ"},
    };
    for (const Puse& p : puses) {
        // The setter goes through el(), so a wrong name in the table of sides stops the print with
        // that name in the message. Department and licence are set after the branch, since they
        // come from the department whoever's details are shown.
        const auto set = [&](const char* e, const QString& v) { el(e)->caption = v; };
        if (sistema) {
            set(p.nos, firma);
            set(p.adr, isi(QStringLiteral("ISIORGADR")).toString());
            set(p.tirdz, isi(QStringLiteral("ISIORGTIRADR")).toString());
            set(p.reg, isi(QStringLiteral("ISIREGNR")).toString());
            set(p.pvn, isi(QStringLiteral("ISINOD_NR")).toString());
            set(p.banka, isi(QStringLiteral("ISIBANKNOS")).toString());
            set(p.kods, isi(QStringLiteral("ISIBANKKODS")).toString());
            set(p.konts, isi(QStringLiteral("ISINORREKINS")).toString());
        } else {
            set(p.nos, rekv == 3 ? firma + QLatin1Char('-') + no(p.fNodala) : no(p.fNodala));
            set(p.adr, no(p.fAdr));
            set(p.tirdz, no(p.fTirdz));
            set(p.reg, no(p.fReg));
            set(p.pvn, no(p.fPvn));
            set(p.banka, no(p.fBanka));
            set(p.kods, no(p.fKods));
            set(p.konts, no(p.fKonts));
        }
        set(p.nodala, no(p.fNodala));
        set(p.licence, no(p.fLicence));
    }

    // the full head's captions, or the short head's (one block for both sides)
    const bool isa = isi(QStringLiteral("ISIPARVHEADFORM")).toInt() == 1;
    // Each element has one wording for the full head and one for the short head. In the short form
    // the sender's block speaks for both sides, so its captions are widened and the two department
    // rows are told apart by NO and UZ.
    const struct {
        const char* el;
        const char* pilna;
        const char* isa;
    } paraksti[] = {{"lbNosutCap", "Nosūtītājs :", "Nosūtītājs/Saņēmējs :"},
                    {"lbNosutAdrCap", "Nosūtītāja jurid.adrese :", "Juridiskā adrese :"},
                    {"lbNodalaNoCap", "Nodaļa/Noliktava :", "Nodaļa/Noliktava NO :"},
                    {"lbNodalaUzCap", "Nodaļa/Noliktava :", "Nodaļa/Noliktava UZ :"}};
    for (const auto& p : paraksti)
        el(p.el)->caption = QString::fromUtf8(isa ? p.isa : p.pilna);
    // These make up the receiver's block that the short head leaves out. The receiving
    // department's own row is not in the list, because it stays visible and moves up into the
    // space that is freed.
    for (const char* e :
         {"lbSanCap", "SanNos", "lbSanAdrCap", "SanAdrese", "lbSanTirdzCap", "SanTirdzAdrese", "lbSanRegCap",
          "SanRegNr", "lbSanPvnCap", "SanPvnNr", "lbSanBankaCap", "SanBanka", "lbSanKodsCap", "SanBankKods",
          "lbSanKontsCap", "SanKonts", "lbLicenceUzCap", "LicenceUz"})
        el(e)->enabled = !isa;
    rep::Element* uzCap = el("lbNodalaUzCap");
    rep::Element* uz = el("NodalaUz");
    // the receiver's department row moves up to the hidden name's row in the short head
    uzCap->top = uz->top = isa ? m_sanY : m_uzY;
    // With the receiver's block hidden its trading address would be lost, so both addresses are
    // added to the department rows. This must follow the loop over the sides, which writes the
    // plain department names into the same captions.
    if (isa) {
        el("NodalaNo")->caption =
            no("NODALANO") + QStringLiteral(" (Izsniegšanas adrese: ") + no("TIRDZNADRNO") + QLatin1Char(')');
        uz->caption =
            no("NODALAUZ") + QStringLiteral(" (Saņemšanas adrese: ") + no("TIRDZNADRUZ") + QLatin1Char(')');
    }
    // The description stands at 78.5, well below the short head's band, so its text is emptied
    // there.
    el("lbApraksts")->caption = isa ? QString() : QStringLiteral("Apraksts : ") + no("DARIJUMAVEIDS");
    // The vehicle text is looked up and kept in m_soferis even when its row is not shown;
    // visibility is decided separately below.
    m_soferis = ParvMasinasTeksts(Savienojums(), pz("ISMASINA").toInt());
    el("shSoferis")->caption = m_soferis;
    const bool soferis = !isa && ppT(isi(QStringLiteral("ISIPARVSOFERIS")));
    el("lbSoferisCap")->enabled = el("shSoferis")->enabled = soferis;
    // The short head ends 6 mm below the moved department row, 46 + 6 = 52, against 89 for the
    // full one. Otherwise the table would start under a large empty space.
    QuickRep1.band(rep::BandKind::Title)->height = isa ? m_sanY + 6 : m_galvaPilna;
}

// Decides what the table looks like for this print: headings, widths, which columns are shown and
// on how many rows they stand. Widths must be final before the columns are flowed, and the totals
// are placed last because they follow the rows that the flow gave to the captions.
void TPrParvietPZ::kolonnas() {
    QString nos =
        m_sertif ? QStringLiteral("Zovade nosaukums / Sertifikāts") : QStringLiteral("Zovade nosaukums");
    // The same setting extends the heading and sets the flag by which ReportSQLCalcFields appends
    // the text, so that the heading names what the cells hold. The licence below works the same
    // way.
    if (ppT(isi(QStringLiteral("PARVKOMENTPIENOS")))) {
        nos += QStringLiteral(" / Komentārs");
        KomentarsRadits = true;
    }
    if (m_sanNr) nos += QStringLiteral(" / Saņ. P/Z sērija, Nr, datums, nodaļa");
    if (ppT(isi(QStringLiteral("PARVPRECLIC")))) {
        nos += QStringLiteral(" / Licence");
        LicenceRadita = true;
    }
    Tabula.column(QStringLiteral("DTNosaukums")).caption->caption = nos;

    const std::vector<PpKolonna>& k = ppKolonnas();
    // Starts again from the design widths. The narrowing further down multiplies the present
    // width, so without this step a second print at 0.9 would come out at 0.81.
    for (size_t i = 0; i < Tabula.columns.size(); ++i) {
        rep::Table::Parts& p = Tabula.columns[i];
        p.caption->width = ppU(k[i].platums);
        if (p.value) p.value->width = p.caption->width;
    }
    // the length settings count characters of the cell's (article) or the header's (name) font
    const auto garums = [&](const char* kol, double zimes, bool galvasFonts) {
        // Zero or a negative number means the setting is not used, and the design width stays.
        if (!(zimes > 0)) return;
        const rep::Table::Parts& p = Tabula.column(QString::fromLatin1(kol));
        const QFont& f = galvasFonts ? p.caption->font : p.value->font;
        // One character is reckoned as wide as the font's point size, in design pixels: 20
        // characters of a 9-point font give 180 pixels, which are then turned into millimetres.
        // Caption and value must get the same width to stay under each other.
        p.caption->width = ppU(zimes * f.pointSizeF());
        p.value->width = p.caption->width;
    };
    garums("DTArtikuls", isi(QStringLiteral("ISIIZRARTIKGARUMS")).toDouble(), false);
    garums("DTNosaukums", isi(QStringLiteral("ISIPARVGNOSGARUMS")).toDouble(), true);
    Tabula.value(QStringLiteral("DTNosaukums"))->charset = IrKrievuFonts(Savienojums());

    // The setting is the number of decimals: 2 gives the mask "#0.00". Zero or less falls back to
    // three decimals, as in the other price columns.
    const int zimes = isi(QStringLiteral("PARVPARDARPVNZIMES")).toInt();
    Tabula.value(QStringLiteral("DTPardCenaAr"))->mask =
        zimes > 0 ? QStringLiteral("#0.") + QString(zimes, QLatin1Char('0')) : QStringLiteral("#0.000");

    // every shown column left to right within the page's margins, closing the gaps of the hidden ones;
    // a row a little wider than the page is narrowed to it, a much wider choice goes on in a row under
    // the first, up to four rows, each row's captions, values and totals under the row above.
    // Neighbours keep a clear space, so a number set to its cell's right edge does not run into the
    // text of the next cell.
    std::vector<bool> redzami;
    // One flag per column, in the order of the columns. The "0" is tested first, so a column that
    // is shown regardless does not send "0" to isi() as if it were a setting's name.
    for (const QString& iest : m_iestatijumi)
        redzami.push_back(iest == QLatin1String("0") || ppT(isi(iest)));
    const double virsraksts = ppU(34), vertiba = ppU(17);
    rep::Flow plusma;
    plusma.width = QuickRep1.page.bodyWidthMm();
    plusma.gap = ppU(4);
    double platums = 0;
    int redzamas = 0;
    // Adds up the widths of the shown columns alone. An index past the end of the flags counts as
    // shown, here and in the narrowing loop.
    for (size_t i = 0; i < Tabula.columns.size(); ++i)
        if (i >= redzami.size() || redzami[i]) {
            platums += Tabula.columns[i].caption->width;
            ++redzamas;
        }
    // each column takes its gap after it; a hair under the page, so the sum does not round past it
    const double vieta = plusma.width - redzamas * plusma.gap - 0.01;
    // Narrowing is accepted down to four fifths. With room for 180 and columns of 200 the factor
    // is 0.9 and all fit on one row; columns of 240 would need 0.75, so they keep their widths and
    // go on to a further row. The first test also keeps a selection that fits already from being
    // widened.
    if (platums > vieta && vieta / platums >= 0.8)
        for (size_t i = 0; i < Tabula.columns.size(); ++i) {
            if (i < redzami.size() && !redzami[i]) continue;
            rep::Table::Parts& p = Tabula.columns[i];
            // Caption, value and total shrink by the same factor so that they stay in line;
            // columns without a total have a null there.
            for (rep::Element* e : {p.caption, p.value, p.sum})
                if (e) e->width *= vieta / platums;
        }
    plusma.rows.clear();
    // The tops of the four possible rows in design pixels: captions at 2, 36, 70 and 104, values
    // at 2, 19, 36 and 53.
    for (int r = 0; r < 4; ++r)
        plusma.rows.push_back({ppU(2) + r * virsraksts, ppU(2) + r * vertiba});
    // The local name hides the method beigas() inside this function. It holds the last row
    // reached, and the band heights follow from that: one row gives 2 + 34 = 36 pixels for the
    // header and 2 + 15 = 17 for a line, two rows give 70 and 34.
    const rep::FlowEnd beigas = rep::flowColumns(Tabula, redzami, plusma);
    Tabula.header->height = beigas.row.captionTop + virsraksts;
    Tabula.detail->height = beigas.row.valueTop + ppU(15);
    // the totals of each row of columns that has any on a line of their own, those lines one under another
    const auto rindaNo = [&](const rep::Table::Parts& p) {
        // Works the row number back from the caption's position: (36 - 2) / 34 = 1. Rounding is
        // needed because the positions are in millimetres and the division seldom comes out whole.
        return int(std::lround((p.caption->top - ppU(2)) / virsraksts));
    };
    // Collects the rows that have at least one visible total. Sorting comes before unique, which
    // removes only neighbouring duplicates: 2, 0, 2 becomes 0, 2.
    std::vector<int> summuRindas;
    for (const rep::Table::Parts& p : Tabula.columns)
        if (p.sum && p.caption && p.sum->enabled) summuRindas.push_back(rindaNo(p));
    std::sort(summuRindas.begin(), summuRindas.end());
    summuRindas.erase(std::unique(summuRindas.begin(), summuRindas.end()), summuRindas.end());
    // The position in the list, not the row number, gives the line of the total. With totals in
    // rows 0 and 2 those of row 2 go on the second line, leaving no gap for row 1. Hidden totals
    // are moved too, which has no effect on paper.
    for (rep::Table::Parts& p : Tabula.columns) {
        if (!p.sum || !p.caption) continue;
        const auto r = std::lower_bound(summuRindas.begin(), summuRindas.end(), rindaNo(p));
        p.sum->top = m_summasAugsa + double(r - summuRindas.begin()) * vertiba;
    }
    Tabula.summary->height = ppU(22) + double(std::max<size_t>(summuRindas.size(), 1) - 1) * vertiba;
}

// Fills the closing part and the small texts in the page header. It reads the stored sums of the
// head and does not go through the lines, apart from the excise query.
void TPrParvietPZ::beigas() {
    el("lbBeiguTeksts")->caption = isi(QStringLiteral("ISIPARVTEXTSBEIGAS")).toString();
    const bool pard = ppT(isi(QStringLiteral("ISIPARVPARDVARDI")));
    const bool iep = ppT(isi(QStringLiteral("PARVIEPVARDI")));
    // The words and the boxes share one visibility: they are shown if either the sale or the
    // purchase amount is asked for, and hidden as a group otherwise, frame line included.
    for (const char* e : {"lbVardiem", "lbSumBezCap", "lbSumBez", "lbPvnCap", "lbPvn", "shKasteLinija",
                          "lbKopaCap", "lbKopa"})
        el(e)->enabled = pard || iep;
    QString vardi;
    const auto summas = [&](const char* bez, const char* pvn, const char* kopa) {
        el("lbSumBez")->caption = ppSkaitlis("0.00", pz(bez).toDouble());
        el("lbPvn")->caption = ppSkaitlis("0.00", pz(pvn).toDouble());
        el("lbKopa")->caption = ppSkaitlis("0.00", pz(kopa).toDouble());
    };
    if (pard) {
        vardi =
            QStringLiteral("Pārd.summa vārdiem : ") + SumLat(pz("KOPSUMMA").toDouble(), QString(), QString());
        summas("BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA");
    }
    // The words are appended, so with both settings on one label holds both amounts. The boxes are
    // written by the last call, which makes them show the purchase sums in that case.
    if (iep) {
        vardi += QStringLiteral(" Iep.summa vārdiem : ") +
                 SumLat(pz("KOPIEPARPVNSUMMA").toDouble(), QString(), QString());
        summas("IEPBEZPVNSUMMA", "KOPIEPPVNSUMMA", "KOPIEPARPVNSUMMA");
    }
    el("lbVardiem")->caption = vardi;
    const FirmasIestatijumi firma = FormasFirma(*this);
    // The rate in the caption is the firm's default from the settings and is not worked out from
    // the lines, whose own rates may differ. Whole rates print without decimals, as "PVN 21%".
    const double likme = firma.DEF_PVN;
    el("lbPvnCap")->caption = QStringLiteral("PVN ") + QString::number(likme) + QLatin1Char('%');

    el("lbIeksNr")->enabled = ppT(isi(QStringLiteral("PARVIEKS_NR")));
    el("lbIeksNr")->caption = QStringLiteral("Ieksējais Nr ") + QString::number(PavadzISN);
    el("lbDrukasLaiks")->enabled = ppT(isi(QStringLiteral("PARVDRUKASLAIKS")));
    // A clock set on the report takes the place of the system time, which allows a print with a
    // fixed, repeatable time stamp.
    const QDateTime tagad = QuickRep1.clock ? QuickRep1.clock() : core::now();
    el("lbDrukasLaiks")->caption =
        QStringLiteral("Drukāts :") + tagad.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));

    // Excise is a rate per unit times the quantity, added over the lines: 0.50 on 10 units gives
    // 5.00. For a waybill without lines SUM is null, and the default of 0 then hides the label
    // below.
    const double akcize = db::scalar<double>(
        Savienojums(),
        QStringLiteral(
            "SELECT SUM(N_KLPREC.AKCIZNOD*O_PARPRC.DAUDZUMS) AKCIZE FROM O_PARPRC JOIN N_KLPREC ON "
            "N_KLPREC.ISN = O_PARPRC.ISPRECE WHERE O_PARPRC.ISPARVPAV = :ISN"),
        {{QStringLiteral("ISN"), PavadzISN}}, 0.0);
    el("lbAkcize")->enabled = akcize > 0;
    el("lbAkcize")->caption = QStringLiteral("Tajā skaitā akcīzes nodoklis : ") + ppSkaitlis("0.00", akcize) +
                              QStringLiteral(" EUR");

    el("lbKontiVirsraksts")->caption = firma.ISIORGNOS + QStringLiteral(" kontējumi :");
    const QStringList konti = ParvKontejumi(Savienojums(), PavadzISN);
    // value() gives an empty string for a missing index, so the labels do not depend on the length
    // of the list.
    el("lbKonti1")->caption = konti.value(0);
    el("lbKonti2")->caption = konti.value(1);

    const QString vards = FormasLietotajs(*this).LietotajaPilnaisVards;
    // Without a full name for the user the ruled space for a handwritten one comes back. It has to
    // be set again here, because an earlier print may have put a name into the label.
    el("lbIzsniedzejs")->caption = vards.isEmpty()
                                       ? QStringLiteral("Vārds, uzvārds ____________________________")
                                       : QStringLiteral("Vārds, Uzvārds : ") + vards;
    // The signatures carry the delivery date if there is one and the waybill's date otherwise, the
    // same under both.
    const QDate piegade = ppDatums(pz("DAT_PIEGADE"));
    const QString datums = DatumsVardiem(piegade.isValid() ? piegade : ppDatums(pz("DATUMS")));
    el("lbDatums1")->caption = el("lbDatums2")->caption = datums;
    el("lbFoot1")->caption = isi(QStringLiteral("ISIPZFOOT1")).toString();
    el("lbFoot2")->caption = isi(QStringLiteral("ISIPZFOOT2")).toString();
    el("lbKomentars")->caption = pz("KOMENTARS").toString();
}

// Works out the composed columns for one row from the query's fields and from the switches set
// before and during the filling of the report. It writes to the row's calculated fields and leaves
// the database alone, apart from the lookup of a received waybill.
void TPrParvietPZ::ReportSQLCalcFields(db::DataSet& ds) {
    const double daudzums = ds.field(u"DAUDZUMS").asDouble();
    const double kaste = ds.field(u"SKKASTE").asDouble();
    // A quantity of 24 in packs of 12 gives the text " 2.00x12.00" and the number 2. With a pack
    // size of zero both fields are left unset, which avoids the division and keeps the cell from
    // showing a count that has no meaning.
    if (kaste != 0) {
        ds.field(u"IepakSkaitsSTR").setValue(core::format(u"%5.2fx%5.2f", {daudzums / kaste, kaste}));
        ds.field(u"IepakSkaits").setValue(daudzums / kaste);
    }
    const double pardCena = ds.field(u"PARD_CENA").asDouble();
    // The margin is a share of the sale price, not of the cost: bought at 8 and sold at 10 gives
    // 100 - 80 = 20, where a mark-up on cost would be 25. A sale price of zero gives 0 in place of
    // a division by zero.
    ds.field(u"Piecenojums")
        .setValue(pardCena == 0 ? 0.0 : 100 - ds.field(u"CENA").asDouble() / pardCena * 100);

    const QString prece = ds.field(u"PRECE").asString();
    // The additions follow in a fixed order: received waybill, comment, licence. prece is kept
    // apart from nos because the certificate at the end starts again from the plain name. With the
    // received waybill switched on, calculating a row costs one query.
    QString nos = prece;
    if (m_sanNr)
        nos += SanemtasPZTeksts(Savienojums(), ds.field(u"ISPRECE").asInt(), ds.field(u"ISNODALANO").asInt(),
                                ppDatums(ds.field(u"DATUMS").value()));
    if (KomentarsRadits && !ds.field(u"PRECKOMENT").asString().isEmpty())
        nos += QStringLiteral(" \\ ") + ds.field(u"PRECKOMENT").asString();
    if (LicenceRadita && !ds.field(u"PRECLICENC").asString().isEmpty())
        nos += QStringLiteral(" \\ ") + ds.field(u"PRECLICENC").asString();
    // the certificate replaces the additions rather than appending to them
    if (const QString s = ds.field(u"SERTIFIKATS").asString(); m_sertif && !s.isEmpty())
        nos = prece + QStringLiteral(" \\ ") + s;
    ds.field(u"PreceUnSertifikats").setValue(nos);

    // The date is the waybill's date plus the shelf life: 1 March and 30 days give 31 March. "0"
    // stands for no expiry date and is cleared when the cell prints, so the two places must agree
    // on that text.
    const int dienas = ds.field(u"DERDIENAS").asInt();
    const QDate datums = ppDatums(ds.field(u"DATUMS").value());
    ds.field(u"DerigsLidz")
        .setValue(dienas != 0 && datums.isValid()
                      ? datums.addDays(dienas).toString(QStringLiteral("dd.MM.yyyy"))
                      : QStringLiteral("0"));
}

// Finds the latest waybill by which the department received these goods up to the given day; the
// highest P.ISN counts as the latest. EXISTS is used so that goods entered on several lines do not
// repeat the waybill. A null NELEGALIZ is treated like F.
QString SanemtasPZTeksts(db::Connection& c, int prece, int nodala, const QDate& datums) {
    db::Query q(
        c,
        QStringLiteral("SELECT FIRST 1 P.NR_PAVADZ, P.ISN, P.PZ_SERIJA, P.DAT_PAVADZ, N.GNOS NODALA FROM "
                       "O_PAVADZ P LEFT JOIN N_DEPART N ON N.ISN = P.ISNODALA WHERE P.ISNODALA = :N AND "
                       "P.DAT_PAVADZ <= :D AND (P.NELEGALIZ IS NULL OR P.NELEGALIZ = 'F') AND EXISTS "
                       "(SELECT 1 FROM O_PRECE R WHERE R.ISPAVADZ = P.ISN AND R.ISPRECE = :P) ORDER BY "
                       "P.ISN DESC"),
        &c.shared());
    q.setParam(u"N", nodala);
    // The limit is the last second of the day, so a waybill stored with a time, say 14:30, still
    // counts on its own date. Midnight would leave it out.
    q.setParam(u"D", QDateTime(datums, QTime(23, 59, 59)));
    q.setParam(u"P", prece);
    q.open();
    // Nothing found, or a waybill without a number, gives an empty text, which the caller can
    // append without a check.
    if (q.eof() || q.field(0).asString().isEmpty()) return {};
    // Fields are taken by position, so the order in SELECT must hold: series, number, date and
    // department are 2, 0, 3 and 4. The leading space is part of the result because the caller
    // joins it straight to the goods' name.
    return QStringLiteral(" Pz.#") + q.field(2).asString().trimmed() + QLatin1Char('-') +
           q.field(0).asString() + QLatin1Char('-') +
           ppDatums(q.field(3).value()).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
           q.field(4).asString().trimmed() + QLatin1Char(' ');
}

// Gives the vehicle and driver as one text, or an empty one if the key is unknown.
QString ParvMasinasTeksts(db::Connection& c, int masina) {
    db::Query q(c, QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN = :ISN"),
                &c.shared());
    q.setParam(u"ISN", masina);
    q.open();
    if (q.eof()) return {};
    const QString gnos = q.field(0).asString(), valsts = q.field(2).asString();
    // Both the name and the state number must be missing for the text to be dropped. With one of
    // them present the full text is built, and the parts that are blank leave just their captions.
    if (gnos.isEmpty() && valsts.isEmpty()) return {};
    return gnos + QStringLiteral(" Reģ.Nr.") + q.field(1).asString() + QStringLiteral(" Auto ") + valsts +
           QLatin1Char(' ') + q.field(3).asString();
}

// Returns two texts, the accounts without VAT and those for VAT, in that order. A waybill that
// does not exist gives the same two captions with nothing after D- and K-, so the print looks like
// one with accounts not filled in.
QStringList ParvKontejumi(db::Connection& c, int pavadzime) {
    db::Query h(
        c,
        QStringLiteral("SELECT ISNODALANO, IEP_D, IEP_K, IEPPVN_D, IEPPVN_K FROM O_PARPAV WHERE ISN = :ISN"),
        &c.shared());
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) return {QStringLiteral("Bez PVN D- K-"), QStringLiteral("PVN D- K-")};
    QString d = h.field(1).asString(), k = h.field(2).asString(), pd = h.field(3).asString(),
            pk = h.field(4).asString();
    // If either main account is missing on the waybill, all four are taken from O_PARVKONTI, the
    // VAT accounts as well, even if the waybill had those. A complete pair on the waybill is used
    // as it stands.
    if (d.isEmpty() || k.isEmpty()) {
        // the sending department's own row first, then the all-departments row; lowest key first
        db::Query n(
            c,
            QStringLiteral("SELECT FIRST 1 IEP_D, IEP_K, IEP_PVN_D, IEP_PVN_K FROM O_PARVKONTI WHERE "
                           "ISNODALA = :N OR VISAS_NODALAS = 'T' ORDER BY CASE WHEN ISNODALA = :N THEN "
                           "0 ELSE 1 END, ISN"),
            &c.shared());
        n.setParam(u"N", h.field(0).asInt());
        n.open();
        // Cleared before reading, so when no default row is found the print shows no accounts at
        // all and not a leftover half of the waybill's own.
        d = k = pd = pk = QString();
        if (!n.eof()) {
            d = n.field(0).asString();
            k = n.field(1).asString();
            pd = n.field(2).asString();
            pk = n.field(3).asString();
        }
    }
    return {QStringLiteral("Bez PVN D-") + d + QStringLiteral(" K-") + k,
            QStringLiteral("PVN D-") + pd + QStringLiteral(" K-") + pk};
}

// Names the kind of document and the exception for the shared locking routine. Errors are not
// handled here; the form's callback in the constructor catches them.
void ParvBloketPecDrukas(db::Connection& c, const Lietotajs& lietotajs, int pavadzime) {
    // the only register whose lock spares ADMIN as well
    BloketIzdrukato(c, lietotajs, pavadzime,
                    {.veids = RakstitajaVeids::Parvietosana, .iznemums = DrukasIznemums::AdminUnAtbrivotie});
}

// Reads the command that is run on an exported sheet. A missing key, a missing value or one made
// of blanks all give an empty string, which QuickRep1BeforePrint takes as nothing to run.
QString ParvXLSKomanda() {
    reg::RegKey k;
    if (!k.openKey(reg::root() + QStringLiteral("\\ParvOrder"), false)) return {};
    return k.valueExists(QStringLiteral("XLSKomanda")) ? k.readString(QStringLiteral("XLSKomanda")).trimmed()
                                                       : QString();
}
