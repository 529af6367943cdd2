/*
 * Lists a period's sales waybills, one row each, with the amounts split by VAT rate, in three
 * variants that differ in columns, filters and export. The variant is fixed at construction, and
 * Veidot, Opcija, BazesSql, Aprekinat and the export methods all branch on it. Opcija stores the
 * settings that BazesSql turns into conditions; BazesSql and OrderBy supply the two ends of one
 * SQL statement. Aprekinat derives the printed amounts from each record's sums, and page and
 * export read the same fields. A change to a variant usually touches several of these methods.
 */
#include "reports/waybills/PrIzrPavSumForm.h"

#include "common/aprekini/IzrPavSum.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/waybills/PavadzimjuSql.h"

#include <cmath>

namespace {

// Builds the SQL sum of a waybill's lines that meet the rate condition: their net amount, or with
// pvn the VAT on it, so a net of 100 at 21 gives 21. Lines outside the condition add 0, so a
// waybill without such lines, or without lines at all, yields 0 and not null. Aprekinat relies on
// that when it compares the sums with 0.
QString GrupasSumma(const QString& likmes, bool pvn) {
    return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2%3 ELSE 0 END), 0)")
        .arg(likmes, RindasBezPvn(), pvn ? QStringLiteral(" * O_PRCOUT.NODOKLIS / 100") : QString());
}

// The reduced and standard lists must not overlap, or a line would be counted in both groups.
const QString Samazinata = QStringLiteral("O_PRCOUT.NODOKLIS IN (5, 10, 12)");
const QString Standarta = QStringLiteral("O_PRCOUT.NODOKLIS IN (18, 21, 22)");

// The waybill and client columns, used both in the SELECT of BazesSql and in the GROUP BY of
// OrderBy. Keeping one list ensures that a column added here reaches both. O_PAVOUT.ISN among them
// keeps waybills apart even if everything else is equal.
const char* const Galva[] = {
    "O_PAVOUT.ISN",         "N_KLIENT.GNOS",           "N_KLIENT.IDKODS",     "O_PAVOUT.NR_PAVADZ",
    "O_PAVOUT.PZ_SERIJA",   "O_PAVOUT.DATUMS",         "O_PAVOUT.KOPSUMMA",   "O_PAVOUT.PVNSUMMA",
    "O_PAVOUT.BEZPVNSUMMA", "O_PAVOUT.IEPBEZPVNSUMMA", "O_PAVOUT.APMAKS_SUM", "O_PAVOUT.APMAKS_DOK",
    "O_PAVOUT.APMAKS_DAT",  "O_PAVOUT.APM_LIDZ",       "O_PAVOUT.ATGPRECSUM"};

// Gives an empty string for a null, invalid or day-0 date, so a waybill without a payment date
// shows a blank and not a false date.
QString DatumsTeksts(const db::DataField& f) {
    const QDateTime d = f.asDateTime();
    // an empty date reads as day 0
    return f.isNull() || !d.isValid() || d.date() == QDate(1899, 12, 30)
               ? QString()
               : d.date().toString(QStringLiteral("dd.MM.yyyy"));
}

// Masks an element at printing time, so the right that counts is the one in force when the page is
// made. A null element is ignored. The callback keeps a reference to the report, which must
// therefore outlive the element's printing.
void Slept(const TPrAtskaite& f, rep::Element* e) {
    if (!e) return;
    e->onPrint = [&f](QString& t) {
        if (f.IepirkumaCenaSlepta(false)) t = TPrAtskaite::Slepts;
    };
}

} // namespace

// The three public constructors differ only in variant, name and caption; the layout itself is
// built by the shared constructor.
TPrIzrPavSum::TPrIzrPavSum(db::Connection& db)
    : TPrIzrPavSum(db, Variants::Summara, QStringLiteral("PrIzrPavSum"),
                   QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA)")) {}

TPrIzrPavSum4::TPrIzrPavSum4(db::Connection& db)
    : TPrIzrPavSum(db, Variants::BezIepCenas, QStringLiteral("PrIzrPavSum4"),
                   QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA) BEZ IEPIRKUMU CENAS")) {}

TPrIzrPavSum3::TPrIzrPavSum3(db::Connection& db)
    : TPrIzrPavSum(db, Variants::TresaCena, QStringLiteral("PrIzrPavSum3"),
                   QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA) AR 3. IEP.CENU")) {}

// The variant is stored before Veidot runs, because Veidot chooses columns and labels by it. The
// derived classes pass their variant in, since a call made during base construction could not
// reach an override of theirs.
TPrIzrPavSum::TPrIzrPavSum(db::Connection& db, Variants v, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption), m_variants(v) {
    Veidot();
}

// Lays out the page once, at construction. Texts that depend on settings or on the firm's rate are
// named here and rewritten by PirmsVaicajuma.
void TPrIzrPavSum::Veidot() {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    // the page header across the landscape page
    for (const char* e : {"QRSysData2", "QRSysData1"})
        if (rep::Element* x = QRBand5->element(QString::fromLatin1(e))) x->left += 87;
    if (rep::Element* x = QRBand5->element(QStringLiteral("QRSysData3"))) x->width = 277;

    std::vector<std::pair<const char*, const char*>> etiketes = {
        {"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
        {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
        {"KlientuAtlase", "Klients(-i) :"},
        {"KlStrukturvAtlase", "Klientu struktūrvienības :"},
        {"AgentuAtlase", "Aģents(-i) :"}};
    // The variant with the third purchase price has no payment-type selection: its label is left
    // out here, Opcija refuses the option and BazesSql adds no condition for it. These three
    // places must agree.
    if (m_variants != Variants::TresaCena) etiketes.push_back({"ApmVeiduAtlase", "Apmaksas veidu atlase :"});
    // The payment-state label exists in one variant only, so PirmsVaicajuma has to test whether it
    // finds it.
    AtlasesJosla(QuickRep1, QRBand1, etiketes,
                 m_variants == Variants::BezIepCenas ? "lbApmNeapmaks" : nullptr);

    // These fields are not in the query; Aprekinat fills them for each record. IepSumma3Cenas is
    // declared for all variants but set only in the one that prints it.
    ReportSQL.addCalcField(QStringLiteral("UzcenSumma"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("AtlaideSum"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("IepSumma3Cenas"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ApmaksDatTXT"), db::FieldType::Text, 10);
    for (const char* f : {"PVNASumma9", "PVNSumma9", "PVNASumma18", "PVNSumma18", "PVNNeapliek"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    const QString m = QStringLiteral("#0.00");
    // Describes an amount column with a total in the summary band. The total is named after the
    // field with Kop in front, for example KopKOPSUMMA.
    const auto summa = [&](const char* virsraksts, const char* lauks, double platums = 15) {
        return rep::Column{QString::fromUtf8(virsraksts),
                           QString::fromLatin1(lauks),
                           platums,
                           Qt::AlignRight,
                           m,
                           QStringLiteral("Kop") + QString::fromLatin1(lauks),
                           m};
    };
    // True for the variants that show purchase figures. The one without them gives the freed width
    // to the client's name.
    const bool ar = m_variants != Variants::BezIepCenas;
    std::vector<rep::Column> kolonnas;
    kolonnas.push_back({QStringLiteral("Nr. P.K"), {}, 8, Qt::AlignRight});
    kolonnas.back().captionName = QStringLiteral("lbNrPK");
    kolonnas.push_back({QStringLiteral("Klienta nosaukums"), QStringLiteral("KLIENTS"), ar ? 38.0 : 60.0});
    kolonnas.back().stretch = true;
    kolonnas.push_back({QStringLiteral("Pavad- zīmes numurs"), QStringLiteral("NR_PAVADZ"), 16});
    kolonnas.push_back({QStringLiteral("Pavad- zīmes datums"), QStringLiteral("DATUMS"), 16, Qt::AlignLeft,
                        QStringLiteral("dd.MM.yyyy")});
    if (ar) {
        kolonnas.push_back(summa("Iepirkuma summa bez PVN", "IEPBEZPVNSUMMA"));
        kolonnas.push_back(summa("Uzcenoju. summa bez PVN", "UzcenSumma"));
    }
    if (m_variants == Variants::TresaCena) kolonnas.push_back(summa("Summa 3.iep. cenās", "IepSumma3Cenas"));
    const QString samazinata =
        m_variants == Variants::TresaCena ? QStringLiteral("12%") : QStringLiteral("5,12%");
    const QString standarta = QStringLiteral("21%");
    // The caption is set afterwards because the reduced rates it names depend on the variant. The
    // caption names lb21_1 and lb21_2 used below are the ones PirmsVaicajuma looks up, so the 21%
    // given here is just a starting text.
    kolonnas.push_back(summa("", "PVNASumma9", 14));
    kolonnas.back().caption = QStringLiteral("Ar PVN apliekamā summa ") + samazinata;
    kolonnas.back().captionName = QStringLiteral("lb12_1");
    kolonnas.push_back(summa("", "PVNASumma18", 14));
    kolonnas.back().caption = standarta;
    kolonnas.back().captionName = QStringLiteral("lb21_1");
    kolonnas.push_back(summa("Ar PVN ne- apliekamā summa", "PVNNeapliek", 14));
    kolonnas.push_back(summa("", "PVNSumma9", 14));
    kolonnas.back().caption = QStringLiteral("PVN summa ") + samazinata;
    kolonnas.back().captionName = QStringLiteral("lb12_2");
    kolonnas.push_back(summa("", "PVNSumma18", 14));
    kolonnas.back().caption = standarta;
    kolonnas.back().captionName = QStringLiteral("lb21_2");
    kolonnas.push_back(summa("Kopējā pavadz. summa", "KOPSUMMA", 16));
    if (m_variants == Variants::Summara)
        kolonnas.push_back(summa("Tajā skaitā atl. ar PVN", "AtlaideSum", 14));
    kolonnas.push_back(summa("Apmak- sātā summa", "APMAKS_SUM", 15));
    // Returned and unpaid sums appear only in the variant without purchase prices, which is also
    // the one that can filter on that unpaid remainder.
    if (!ar) {
        kolonnas.push_back(summa("Atgrieztā summa", "ATGPRECSUM", 15));
        kolonnas.push_back(summa("Neapmaks. summa", "ATLIKUMS", 15));
    }
    kolonnas.push_back({QStringLiteral("Apmaks. dokum. Nr."), QStringLiteral("APMAKS_DOK"), 18});
    kolonnas.push_back({QStringLiteral("Apmaks. datums"), QStringLiteral("ApmaksDatTXT"), 16});

    rep::ColumnStyle stils;
    stils.captionHeight = 12;
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    const rep::Table t = rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4, kolonnas, stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // the running line number
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 8, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 9, 1, 30, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    if (ar) {
        // Both the row value and the column total are masked; a visible total would disclose the
        // purchase figures, completely so in a list of one waybill.
        for (const char* n : {"IEPBEZPVNSUMMA", "UzcenSumma"}) {
            Slept(*this, t.value(QString::fromLatin1(n)));
            Slept(*this, t.column(QString::fromLatin1(n)).sum);
        }
    }
    if (m_variants == Variants::TresaCena) {
        Slept(*this, t.value(QStringLiteral("IepSumma3Cenas")));
        Slept(*this, t.column(QStringLiteral("IepSumma3Cenas")).sum);
    }
}

// Stores a setting only if the current variant uses it. The result is false both for an unknown
// name and for a known one that belongs to another variant, and nothing is changed then.
bool TPrIzrPavSum::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("ApmaksVeids") && m_variants != Variants::TresaCena)
        ApmaksVeids = v.toInt();
    else if (n == QLatin1String("TikaiNeapmaksatas") && m_variants == Variants::Summara)
        TikaiNeapmaksatas = v.toBool();
    else if (n == QLatin1String("ApmaksasStavoklis") && m_variants == Variants::BezIepCenas)
        ApmaksasStavoklis = v.toInt();
    else
        return false;
    return true;
}

// Refreshes the texts that depend on the options and the firm, so it must run after the options
// are set. Elements that the variant lacks are skipped.
void TPrIzrPavSum::PirmsVaicajuma() {
    if (rep::Element* e = QuickRep1.element(QStringLiteral("lbApmNeapmaks")))
        e->caption = ApmaksasStavoklis == 2 ? QStringLiteral("Apmaksa : Tikai neapmaksātās")
                                            : QStringLiteral("Apmaksa : apmaksātās un neapmaksātās");
    // the standard-rate headings show the firm's default rate, its whole part
    const QString likme = QString::number(int(std::trunc(FormasFirma(*this).DEF_PVN))) + QLatin1Char('%');
    for (const char* e : {"lb21_1", "lb21_2"})
        if (rep::Element* x = QuickRep1.element(QString::fromLatin1(e))) x->caption = likme;
}

// Returns the statement up to its WHERE conditions, without GROUP BY, so that further AND
// conditions can follow before the part given by OrderBy. The sums in it are not valid SQL until
// that GROUP BY is appended.
QString TPrIzrPavSum::BazesSql() const {
    QString kolonnas;
    for (const char* g : Galva)
        kolonnas += QString::fromLatin1(g) + QStringLiteral(", ");
    // Only the selected column gets the alias; GROUP BY uses the bare name from the list. The
    // search text includes the comma and space added by the loop above, so that separator must not
    // change.
    kolonnas.replace(QStringLiteral("N_KLIENT.GNOS, "), QStringLiteral("N_KLIENT.GNOS KLIENTS, "));
    // The outer join keeps waybills without lines. The discount sum takes only lines with a
    // negative PIECENOJ and turns it into a positive amount with VAT: price 10, quantity 2,
    // PIECENOJ -5 and a rate of 21 give 1.00 * 1.21 = 1.21.
    QString sql =
        QStringLiteral("SELECT ") + kolonnas +
        QStringLiteral(
            "O_PAVOUT.KOPSUMMA - COALESCE(O_PAVOUT.APMAKS_SUM, 0) - COALESCE(O_PAVOUT.ATGPRECSUM, 0) "
            "ATLIKUMS, ") +
        GrupasSumma(QStringLiteral("O_PRCOUT.NODOKLIS = 0"), false) + QStringLiteral(" RINDAS_Z, ") +
        GrupasSumma(Standarta, false) + QStringLiteral(" RINDAS_S, ") + GrupasSumma(Standarta, true) +
        QStringLiteral(" RINDAS_SV, ") + GrupasSumma(Samazinata, false) + QStringLiteral(" RINDAS_R, ") +
        GrupasSumma(Samazinata, true) +
        QStringLiteral(
            " RINDAS_RV, COALESCE(SUM(CASE WHEN O_PRCOUT.PIECENOJ < 0 THEN -O_PRCOUT.CENA * "
            "O_PRCOUT.DAUDZUMS * O_PRCOUT.PIECENOJ / 100 * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) "
            "ELSE 0 END), 0) ATLAIDARPVN "
            "FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
            "LEFT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
            "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT"));
    // Zero or a negative value means all payment types.
    if (m_variants != Variants::TresaCena && ApmaksVeids > 0)
        sql += QStringLiteral(" AND O_PAVOUT.ISAPMAKSVEIDS = %1").arg(ApmaksVeids);
    // The margin of 0.01 keeps a difference of one cent from counting as unpaid: 100.00 with 99.99
    // paid is left out, with 99.98 paid it is listed.
    if (m_variants == Variants::Summara && TikaiNeapmaksatas)
        sql += QStringLiteral(" AND O_PAVOUT.KOPSUMMA - COALESCE(O_PAVOUT.APMAKS_SUM, 0) > 0.01");
    // Returns reduce the debt here: a total of 100 with 60 paid and 40 returned leaves 0 and is
    // not listed. The expression is the same as that of ATLIKUMS, so the filter agrees with the
    // printed column.
    if (m_variants == Variants::BezIepCenas && ApmaksasStavoklis == 2)
        sql += QStringLiteral(" AND O_PAVOUT.KOPSUMMA - COALESCE(O_PAVOUT.APMAKS_SUM, 0) - "
                              "COALESCE(O_PAVOUT.ATGPRECSUM, 0) > 0.01");
    return sql;
}

// Ties the names used by the selection conditions to columns of the query. Agents come in two
// forms, the waybill's own and the client's.
db::ColumnList TPrIzrPavSum::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISKLSTRV"), QStringLiteral("O_PAVOUT.ISKLSTRV"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return k;
}

// The pointers lead to members of this report, so they may be used only while it exists and see
// later changes to the selections.
std::vector<const db::Condition*> TPrIzrPavSum::Nosacijumi() const {
    return {&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere, &StrukturvWhere};
}

// Closes the statement begun by BazesSql. Sorting 3 goes by client name first; any other value
// goes by date and number. ISN comes last in both, so waybills with the same date and number keep
// a fixed order.
QString TPrIzrPavSum::OrderBy(int kartosana) const {
    QString grupa = QStringLiteral(" GROUP BY ");
    for (const char* g : Galva)
        grupa += QString::fromLatin1(g) + QStringLiteral(", ");
    // Removes the comma and space left after the last column.
    grupa.chop(2);
    return grupa + (kartosana == 3
                        ? QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, "
                                         "O_PAVOUT.ISN")
                        : QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISN"));
}

// Runs on a fetched record and needs the sums RINDAS_Z, RINDAS_S, RINDAS_SV, RINDAS_R and
// RINDAS_RV from BazesSql: net at zero rate, then net and VAT at standard and at reduced rates.
void TPrIzrPavSum::Aprekinat(db::DataSet& ds) {
    ds.field(QStringLiteral("ApmaksDatTXT")).setValue(DatumsTeksts(ds.field(QStringLiteral("APMAKS_DAT"))));
    ds.field(QStringLiteral("AtlaideSum"))
        .setValue(core::roundMoney(ds.field(QStringLiteral("ATLAIDARPVN")).asDouble()));
    const double b = ds.field(QStringLiteral("BEZPVNSUMMA")).asDouble(),
                 v = ds.field(QStringLiteral("PVNSUMMA")).asDouble();
    // Mark-up is the net less the purchase sum: 100 sold and 80 bought gives 20, and selling below
    // purchase price gives a negative value.
    ds.field(QStringLiteral("UzcenSumma"))
        .setValue(b - ds.field(QStringLiteral("IEPBEZPVNSUMMA")).asDouble());
    if (m_variants == Variants::TresaCena) {
        // Worked out separately for each waybill from its ISN, so the other variants are spared
        // the calculation.
        const TIzrPavSum s(Savienojums(), ds.field(QStringLiteral("ISN")).asInt());
        ds.field(QStringLiteral("IepSumma3Cenas")).setValue(s.PavadzimesPap3Summa());
    }
    const double z = ds.field(QStringLiteral("RINDAS_Z")).asDouble(),
                 s = ds.field(QStringLiteral("RINDAS_S")).asDouble(),
                 sv = ds.field(QStringLiteral("RINDAS_SV")).asDouble(),
                 r = ds.field(QStringLiteral("RINDAS_R")).asDouble(),
                 rv = ds.field(QStringLiteral("RINDAS_RV")).asDouble();
    const auto liec = [&ds](const char* lauks, double vertiba) {
        ds.field(QString::fromLatin1(lauks)).setValue(vertiba);
    };
    // the first case that holds; the document's own totals wherever one group takes the whole waybill
    if (s == 0 && r == 0) {
        // No standard or reduced amounts, which includes a waybill without lines: the whole net
        // goes here.
        liec("PVNNeapliek", b);
    } else if (r == 0 && z == 0) {
        // With one rate group the document's totals are used in place of the line sums, so lines
        // adding up to 99.99 still print the waybill's 100.00.
        liec("PVNASumma18", b), liec("PVNSumma18", v);
    } else if (z == 0 && s == 0) {
        liec("PVNASumma9", b), liec("PVNSumma9", v);
    } else if (s != 0 && z != 0 && r != 0) {
        // With all three groups the untaxed part is the remainder: net 300 with 100 standard and
        // 100 reduced leaves 100. Any rounding difference between lines and document ends up
        // there, so the three bases still add up to the net.
        liec("PVNNeapliek", b - s - r), liec("PVNASumma18", s), liec("PVNSumma18", sv), liec("PVNASumma9", r),
            liec("PVNSumma9", rv);
    } else if (s != 0 && z != 0) {
        liec("PVNNeapliek", b - s), liec("PVNASumma18", s), liec("PVNSumma18", sv);
    } else if (s != 0) {
        // Standard and reduced without untaxed lines: the reduced group takes both remainders. Net
        // 200 and VAT 33, with 100 and 21 at the standard rate, leave 100 and 12.
        liec("PVNASumma18", s), liec("PVNSumma18", sv), liec("PVNASumma9", b - s), liec("PVNSumma9", v - sv);
    } else {
        // What is left is reduced with untaxed lines. All VAT then belongs to the reduced group,
        // so the document's own VAT is used: net 150 with 50 reduced at 12% gives 100 untaxed and
        // VAT 6.
        liec("PVNNeapliek", b - r), liec("PVNASumma9", r), liec("PVNSumma9", v);
    }
}

// The summary variant and the one without purchase prices share a file name; only the third-price
// variant has its own.
QString TPrIzrPavSum::EksportaFails() const {
    return m_variants == Variants::TresaCena ? QStringLiteral("IzrPavSummara3.XLSX")
                                             : QStringLiteral("IzrPavSummara.XLSX");
}

// The client code, payment term and waybill series are declared for the full summary variant only.
// The names are the keys EksportaRinda writes by, so both methods must spell them alike.
void TPrIzrPavSum::EksportaKolonnas(TExcelExport& x) {
    const bool pilna = m_variants == Variants::Summara;
    x.AddColumn(QStringLiteral("KLIENTS"), 1);
    if (pilna) x.AddColumn(QStringLiteral("IDKODS"), 1);
    x.AddColumn(QStringLiteral("DATUMS"), 11);
    x.AddColumn(QStringLiteral("KOPSUMMA"), 6);
    x.AddColumn(QStringLiteral("PVNSUMMA"), 6);
    x.AddColumn(QStringLiteral("BEZPVNSUM"), 6);
    if (pilna) x.AddColumn(QStringLiteral("APM_LIDZ"), 1);
    x.AddColumn(QStringLiteral("APMAKS_SUM"), 6);
    x.AddColumn(QStringLiteral("APMAKS_DOK"), 1);
    x.AddColumn(QStringLiteral("APMAKS_DAT"), 11);
    x.AddColumn(QStringLiteral("UZCENSUM"), 6);
    if (m_variants != Variants::TresaCena) x.AddColumn(QStringLiteral("ATLAIDESUM"), 6);
    x.AddColumn(QStringLiteral("NR_PAVADZ"), 1);
    if (pilna) x.AddColumn(QStringLiteral("PZ_SERIJA"), 1);
    x.AddColumn(QStringLiteral("IEPBEZPVN"), 6);
}

// Takes the values from the current record of ReportSQL after Aprekinat has filled it. Dates go
// through DatumsTeksts, so empty ones become blank cells.
void TPrIzrPavSum::EksportaRinda(TExcelExport& x) {
    const auto f = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)); };
    const bool slepts = IepirkumaCenaSlepta(false);
    const auto skaitlis = [&](const char* kolonna, const char* lauks) {
        x.SetSkaitlis(QString::fromLatin1(kolonna), f(lauks).asDouble());
    };
    x.SetValue(QStringLiteral("KLIENTS"), f("KLIENTS").asString());
    x.SetValue(QStringLiteral("IDKODS"), f("IDKODS").asString());
    x.SetValue(QStringLiteral("DATUMS"), DatumsTeksts(f("DATUMS")));
    skaitlis("KOPSUMMA", "KOPSUMMA");
    skaitlis("PVNSUMMA", "PVNSUMMA");
    skaitlis("BEZPVNSUM", "BEZPVNSUMMA");
    x.SetValue(QStringLiteral("APM_LIDZ"), DatumsTeksts(f("APM_LIDZ")));
    skaitlis("APMAKS_SUM", "APMAKS_SUM");
    x.SetValue(QStringLiteral("APMAKS_DOK"), f("APMAKS_DOK").asString());
    x.SetValue(QStringLiteral("APMAKS_DAT"), DatumsTeksts(f("APMAKS_DAT")));
    skaitlis("ATLAIDESUM", "AtlaideSum");
    x.SetValue(QStringLiteral("NR_PAVADZ"), f("NR_PAVADZ").asString());
    x.SetValue(QStringLiteral("PZ_SERIJA"), f("PZ_SERIJA").asString());
    // a user who may not see purchase prices finds their cells empty, as on the page
    if (slepts) {
        // Both must be emptied: with the net sum in the same row, either figure gives the other,
        // as net 100 and mark-up 20 mean a purchase sum of 80.
        x.SetTukss(QStringLiteral("UZCENSUM"));
        x.SetTukss(QStringLiteral("IEPBEZPVN"));
    } else {
        skaitlis("UZCENSUM", "UzcenSumma");
        skaitlis("IEPBEZPVN", "IEPBEZPVNSUMMA");
    }
}
