/*
 * Prints a project's budget report: a summary of projected and actual income, expenses and profit,
 * then the attached documents in four groups. The constructor only lays out the bands and hangs
 * callbacks on them, which read the form's members and the current row when printing. The summary
 * comes from Summas while the groups come from the query that QuickRep1BeforePrint builds, so both
 * must be filled for the same projects and period. Amounts are held with VAT, and the net and VAT
 * columns are derived from them with PvnLikme at print time.
 */
#include "reports/projekti/PrProjektsKopaForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/report/Report.h"
#include "reports/ramis/PrAtskaite.h"

namespace {

// Indexed by the FLAG column of the query. Flags start at 1, so entry 0 is a filler, and the order
// must match the flags given out in QuickRep1BeforePrint.
const char* const GrupuVirsraksti[] = {"", "Projektējamie ienākumi", "Projektējamie izdevumi",
                                       "Faktiskie ienākumi", "Faktiskie izdevumi"};

// Net and VAT are derived figures and print with three decimals, while the amounts with VAT print
// with two.
QString teksts3(double v) {
    return core::formatFloat(QStringLiteral("0.000"), v);
}

} // namespace

// The callbacks capture `this` and not the values, so the names, totals and VAT rate can be set
// after construction, as long as they are there before printing.
TPrProjektsKopa::TPrProjektsKopa(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrProjektsKopa"), QStringLiteral("PROJEKTA ATSKAITE")) {
    QuickRep1.title = QStringLiteral("BUDŽETA ATSKAITE");
    // The summary doesn't depend on the query's rows, so the report is worth printing even when no
    // document falls in the period.
    QuickRep1.printIfEmpty = true;
    QuickRep1.firstPageHeader = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    const QFont trekns = rep::defaultFont(8, true), teksts = rep::defaultFont(8);

    rep::Band* galva = AtskaitesLapasGalva(*this);
    // The common page header is made taller to hold the labels added below, the last of which ends
    // at 28.
    galva->height = 32;
    galva->addLabel(QStringLiteral("lbKlients"), 0, 14, 20, 4, QStringLiteral("Klients :"))->font = trekns;
    galva->addLabel(QStringLiteral("shKlients"), 21, 14, 169, 4, QString())->onPrint = [this](QString& t) {
        t = Komentars;
    };
    galva->addLabel(QStringLiteral("lbProjekts"), 0, 19, 20, 4, QStringLiteral("Projekts :"))->font = trekns;
    galva->addLabel(QStringLiteral("shProjekts"), 21, 19, 169, 4, QString())->onPrint = [this](QString& t) {
        t = ProjektaNosaukums;
    };
    galva->addLabel(QStringLiteral("lbIzpilditajs"), 0, 24, 30, 4, QStringLiteral("Izpildītājs :"))->font =
        trekns;

    rep::Band* titls = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBandKopsavilkums"), 62);
    rep::Element* v =
        titls->addLabel(QStringLiteral("lbBudzets"), 0, 1, 190, 5, QStringLiteral("Budžeta kopsavilkums"));
    v->font = rep::defaultFont(10, true);
    v->align = Qt::AlignHCenter;
    // Column headings of the summary. Their positions 100, 130 and 160 and the width of 30 repeat
    // those in kopsavilkumaRinda, so headings and figures share a right edge only while both
    // places agree.
    const auto kolonna = [&](const char* vards, double x, const char* t) {
        rep::Element* e = titls->addLabel(QString::fromLatin1(vards), x, 8, 30, 4, QString::fromUtf8(t));
        e->font = trekns;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kolonna("lbBezPvn", 100, "Summa bez PVN");
    kolonna("lbPvn", 130, "PVN summa");
    kolonna("lbArPvn", 160, "Summa ar PVN");
    titls->addLabel(QStringLiteral("lbProjektsBloks"), 0, 13, 60, 4, QStringLiteral("Projekts"))->font =
        trekns;
    kopsavilkumaRinda(
        titls, QStringLiteral("ProjIenakumi"), 18, QStringLiteral("Projektējamie ienākumi"),
        [this] { return Summas.ienakumiProj; }, false);
    // Expenses are held as 0 or below and printed without the sign: -250 shows as 250.00. The
    // heading already says that it is an expense.
    kopsavilkumaRinda(
        titls, QStringLiteral("ProjIzdevumi"), 23, QStringLiteral("Projektējamie izdevumi"),
        [this] { return -Summas.izdevumiProj; }, false);
    // Profit keeps its sign, so a loss prints as a negative figure.
    kopsavilkumaRinda(
        titls, QStringLiteral("ProjPelna"), 28, QStringLiteral("Projektējamā peļņa"),
        [this] { return Summas.pelnaProj; }, true);
    titls->addLabel(QStringLiteral("lbFaktsBloks"), 0, 35, 60, 4, QStringLiteral("Fakts"))->font = trekns;
    kopsavilkumaRinda(
        titls, QStringLiteral("FaktIenakumi"), 40, QStringLiteral("Faktiskie ienākumi"),
        [this] { return Summas.ienakumiFakts; }, false);
    kopsavilkumaRinda(
        titls, QStringLiteral("FaktIzdevumi"), 45, QStringLiteral("Faktiskie izdevumi"),
        [this] { return -Summas.izdevumiFakts; }, false);
    kopsavilkumaRinda(
        titls, QStringLiteral("FaktPelna"), 50, QStringLiteral("Faktiskā peļņa"),
        [this] { return Summas.pelnaFakts; }, true);

    rep::Band* detala = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("QRBand2"), 5);
    // A new group starts when FLAG changes from one row to the next, which is why the query sorts
    // by it first. Unsorted rows would split a group into several pieces with separate totals.
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("FLAG")}, 12, 6);
    rep::Band* gg = grupa->header();
    rep::Element* gv = gg->addLabel(QStringLiteral("shGrupa"), 0, 1, 120, 5, QString());
    gv->font = rep::defaultFont(9, true);
    // The heading is looked up from the current row when the band prints. A FLAG outside 1 to 4
    // gives an empty heading and no read past the array.
    gv->onPrint = [this](QString& t) {
        const int f = ReportSQL.field(u"FLAG").asInt();
        t = f >= 1 && f <= 4 ? QString::fromUtf8(GrupuVirsraksti[f]) : QString();
    };
    // Headings of the detail columns, repeated with each group. The x and width values match the
    // detail fields below, so a column has to be moved in both places.
    const struct {
        const char* vards;
        double x, w;
        const char* t;
        bool labi;
    } virsraksti[] = {
        {"lbPozicija", 0, 36, "Pozīcija", false},        {"lbKlientaNos", 37, 45, "Klienta nosaukums", false},
        {"lbDatums", 83, 20, "Dokumnta datums", false},  {"lbNumurs", 104, 25, "Dokumenta numurs", false},
        {"lbSumBezPvn", 130, 20, "Summa bez PVN", true}, {"lbSumPvn", 151, 18, "PVN summa", true},
        {"lbSumArPvn", 170, 20, "Summa ar PVN", true}};
    for (const auto& k : virsraksti) {
        rep::Element* e = gg->addLabel(QString::fromLatin1(k.vards), k.x, 7, k.w, 4, QString::fromUtf8(k.t));
        e->font = rep::defaultFont(7, true);
        if (k.labi) e->align = Qt::AlignRight | Qt::AlignTop;
    }
    const auto lauks = [&](rep::Element* e, bool labi = false) {
        e->font = teksts;
        if (labi) e->align = Qt::AlignRight | Qt::AlignTop;
    };
    lauks(detala->addField(QStringLiteral("NOSAUKUMS"), 0, 0.5, 36, 4, QStringLiteral("NOSAUKUMS")));
    lauks(detala->addField(QStringLiteral("KLIENTS"), 37, 0.5, 45, 4, QStringLiteral("KLIENTS")));
    lauks(detala->addField(QStringLiteral("APMAKS_DAT"), 83, 0.5, 20, 4, QStringLiteral("APMAKS_DAT"),
                           QStringLiteral("dd.mm.yyyy")));
    lauks(detala->addField(QStringLiteral("APMAKS_DOK"), 104, 0.5, 25, 4, QStringLiteral("APMAKS_DOK")));
    // The row holds only the amount with VAT, so the net is computed for each row as it prints,
    // and the VAT beside it in the same way.
    lauks(detala->addExpression(
              QStringLiteral("BEZ_PVN"), 130, 0.5, 20, 4,
              [this] { return QVariant(teksts3(BezPvn(ReportSQL.field(u"SUMMA").asDouble(), PvnLikme))); }),
          true);
    lauks(detala->addExpression(
              QStringLiteral("PVN"), 151, 0.5, 18, 4,
              [this] { return QVariant(teksts3(Pvn(ReportSQL.field(u"SUMMA").asDouble(), PvnLikme))); }),
          true);
    lauks(detala->addField(QStringLiteral("SUMMA"), 170, 0.5, 20, 4, QStringLiteral("SUMMA"),
                           QStringLiteral("0.00")),
          true);

    // The total is tied to the group and so covers the rows of one FLAG. Both the footer's printed
    // sum and its net and VAT labels read it.
    rep::Sum* summa = QuickRep1.addSum(QStringLiteral("SumSumma"), QStringLiteral("SUMMA"), grupa);
    rep::Band* gk = grupa->footer();
    gk->frame.top = true;
    gk->addLabel(QStringLiteral("lbKopa"), 104, 1, 25, 4, QStringLiteral("Kopā :"))->font = trekns;
    // net and VAT of the group follow its printed gross
    const auto kopaTeksts = [summa] { return core::formatFloat(QStringLiteral("#0.00"), summa->value()); };
    rep::Element* kb = gk->addLabel(QStringLiteral("shKopaBezPvn"), 130, 1, 20, 4, QString());
    kb->onPrint = [this, kopaTeksts](QString& t) { t = teksts3(BezPvn(kopaTeksts().toDouble(), PvnLikme)); };
    rep::Element* kp = gk->addLabel(QStringLiteral("shKopaPvn"), 151, 1, 18, 4, QString());
    kp->onPrint = [this, kopaTeksts](QString& t) { t = teksts3(Pvn(kopaTeksts().toDouble(), PvnLikme)); };
    rep::Element* ka =
        gk->addSum(QStringLiteral("QRExprKopa"), 170, 1, 20, 4, summa, QStringLiteral("#0.00"));
    for (rep::Element* e : {kb, kp, ka}) {
        e->font = trekns;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
}

// Adds one summary line: a caption and three figures, all from the single amount with VAT that
// `vertiba` returns. It is called while the layout is built, before the totals need to be known,
// so it takes a function and not a number.
void TPrProjektsKopa::kopsavilkumaRinda(rep::Band* b, const QString& vards, double y, const QString& teksts,
                                        std::function<double()> vertiba, bool trekns) {
    const QFont f = rep::defaultFont(8, trekns);
    b->addLabel(QStringLiteral("lb") + vards, 5, y, 90, 4, teksts)->font = f;
    const auto vertibaLauks = [&](const QString& v, double x, std::function<QString(double)> teksti) {
        rep::Element* e = b->addLabel(v, x, y, 30, 4, QString());
        e->font = f;
        e->align = Qt::AlignRight | Qt::AlignTop;
        // `vertiba` and `teksti` are captured by value because the callback runs long after this
        // function has returned.
        e->onPrint = [vertiba, teksti](QString& t) { t = teksti(vertiba()); };
    };
    vertibaLauks(QStringLiteral("sh") + vards + QStringLiteral("BezPvn"), 100,
                 [this](double x) { return teksts3(BezPvn(x, PvnLikme)); });
    vertibaLauks(QStringLiteral("sh") + vards + QStringLiteral("Pvn"), 130,
                 [this](double x) { return teksts3(Pvn(x, PvnLikme)); });
    vertibaLauks(QStringLiteral("sh") + vards, 160,
                 [](double x) { return core::formatFloat(QStringLiteral("0.00"), x); });
}

// Builds and opens the query behind the detail rows. It has to run after the project list and the
// period are set, since both are read here, and before the first detail row prints.
void TPrProjektsKopa::QuickRep1BeforePrint() {
    // The attached amount of a payment by the flag of its share. Example: APMAKS_SUM 100,
    // PARPALIKUM 20 and a share of 25 with flag 0 give 120 / 100 * 25 = 30; with another flag the
    // amount is 25 itself. A NULL in either sum counts as 0.
    const QString apm =
        QStringLiteral("IIF(I.SUMMA_FLAG = 0, (COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0)) "
                       "/ 100 * I.SUMMAS_DALA, I.SUMMAS_DALA)");
    // Amounts are stored without a sign, so the direction comes from the document: 1 makes it an
    // expense, anything else income. Orders follow the same rule through PIEGADPIRCEJS.
    const QString apmZime = QStringLiteral("IIF(A.SANEM_IZR = 1, -1, 1)");
    const QString pas =
        QStringLiteral("IIF(I.SUMMA_FLAG = 0, A.KOPSUMMA / 100 * I.SUMMAS_DALA, I.SUMMAS_DALA)");
    const QString pasZime = QStringLiteral("IIF(A.PIEGADPIRCEJS = 1, -1, 1)");
    // the keys of our own tree walk, every one a whole number
    std::vector<qint64> atslegas(ProjektaSaraksts.begin(), ProjektaSaraksts.end());
    // An empty IN () is not valid SQL, so a list without projects is replaced by the single key 0.
    if (atslegas.empty()) atslegas.push_back(0);
    const QString projekti = db::keyListSql(atslegas);
    // Builds the SELECT of one group. The column order matters to the ORDER BY, which goes by
    // position, and the aliases to the report's fields, which go by name.
    const auto dala = [&](bool apmaksa, int flag, const QString& summa, const QString& nosacijums) {
        return QStringLiteral(
                   "SELECT K.GNOS KLIENTS, %1 APMAKS_DAT, %2 APMAKS_DOK, %3 SUMMA, I.ISN ISPROJIZM, "
                   "I.TABULA, "
                   "%4 FLAG, K.ISPROJFIN_CONST, K.ISN ISKLIENT, I.ISPROJEKTS, I.GNOS NOSAUKUMS FROM "
                   "O_PROJ_IZM I "
                   "JOIN %5 A ON A.ISN = I.ISTABULA JOIN N_KLIENT K ON K.ISN = A.ISKLIENT WHERE I.TABULA = "
                   "'%5' AND %1 BETWEEN :DAT_NO AND :DAT_LIDZ AND I.ISPROJEKTS IN (%6) AND %7")
            .arg(apmaksa ? QStringLiteral("A.APMAKS_DAT") : QStringLiteral("A.DATUMS"),
                 apmaksa ? QStringLiteral("CAST(A.APMAKS_DOK AS VARCHAR(15))")
                         : QStringLiteral("A.NR_PAVADZ"),
                 summa, QString::number(flag),
                 apmaksa ? QStringLiteral("O_APMAKS") : QStringLiteral("O_PASPAV"), projekti, nosacijums);
    };
    // The sign decides the group and is then removed from the amount. An order with KOPSUMMA 400,
    // a share of 50 with flag 0 and PIEGADPIRCEJS 1 gives 200 * -1 = -200, so it falls under flag
    // 2 with SUMMA = 200. An attachment of exactly zero meets neither condition and is not
    // printed. Sorting is by FLAG, then date, then number.
    const QString sql = dala(false, 1, pas, pas + QLatin1Char('*') + pasZime + QStringLiteral(" > 0")) +
                        QStringLiteral(" UNION ALL ") +
                        dala(false, 2, QLatin1Char('-') + pas + QLatin1Char('*') + pasZime,
                             pas + QLatin1Char('*') + pasZime + QStringLiteral(" < 0")) +
                        QStringLiteral(" UNION ALL ") +
                        dala(true, 3, apm + QLatin1Char('*') + apmZime,
                             apm + QLatin1Char('*') + apmZime + QStringLiteral(" > 0")) +
                        QStringLiteral(" UNION ALL ") +
                        dala(true, 4, QLatin1Char('-') + apm + QLatin1Char('*') + apmZime,
                             apm + QLatin1Char('*') + apmZime + QStringLiteral(" < 0")) +
                        QStringLiteral(" ORDER BY 7, 2, 3");
    // The query may still be open from an earlier print, so it is closed before its text and
    // parameters are replaced.
    ReportSQL.close();
    db::Connection& c = Savienojums();
    ReportSQL.setConnection(c, &c.shared());
    ReportSQL.setSelectSql(sql);
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    // The end of the period is the last millisecond of its day, so documents of that day stay in
    // even when their date carries a time.
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(23, 59, 59, 999)));
    ReportSQL.open();
}
