/*
 * Prints two lists of order lines on a common base: one grouped by agent and client, the other a
 * flat table of the lines with a comment. TPrPasutRinduSaraksts supplies the selection, the title
 * with its period, the date condition and its parameters, while each derived list adds its layout
 * in the constructor and its statement in BazesSql and OrderBy. Layout and statement are tied by
 * column aliases: a field on a band names an alias of the SELECT, and KlientsUnKods reads IDKODS
 * and KLIENTS, so both statements have to supply these two.
 */
#include "reports/payment-reports/PrPasutSarakstiForm.h"

#include "common/data/Valodas.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

namespace {

void Josla(rep::Report& r, rep::Band* josla) {
    AtlasesJosla(r, josla,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"KlientuAtlase", "Zovade klients(-i):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s):"}},
                 nullptr);
}

} // namespace

// The caption is just the first title; PirmsVaicajuma replaces it with the text kept in
// m_virsraksts and the period.
TPrPasutRinduSaraksts::TPrPasutRinduSaraksts(db::Connection& db, const QString& name, const QString& caption,
                                             const QString& virsraksts)
    : TPrAtskaite(db, name, caption), m_virsraksts(virsraksts) {
    QuickRep1.title = caption;
    Josla(QuickRep1, QRBand1);
}

db::ColumnList TPrPasutRinduSaraksts::Kolonnas() const {
    return PasutijumuKolonnas();
}

// The user's choices alone; the period is not among them, as each BazesSql writes it into its
// WHERE through Periods().
std::vector<const db::Condition*> TPrPasutRinduSaraksts::Nosacijumi() const {
    return {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &KlientuWhere, &KlGrupuWhere};
}

// Builds the title from m_virsraksts and not from the current title, so a second run does not
// append its dates to those of the first. The key contains the form's name, which lets each list
// have its own translation.
void TPrPasutRinduSaraksts::PirmsVaicajuma() {
    QuickRep1.title = TranslateLine(QLatin1Char('T') + FormasVards(), QStringLiteral("QuickRepBeforePrintH1"),
                                    m_virsraksts) +
                      QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                      DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// A bare condition without a leading AND, so it can stand right after WHERE or after another AND.
// Parametri has to fill both placeholders.
QString TPrPasutRinduSaraksts::Periods() {
    return QStringLiteral("O_PASPAV.DATUMS >= :DATNO AND O_PASPAV.DATUMS < :DATBEIGAS");
}

void TPrPasutRinduSaraksts::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // Midnight after the last day, compared with <, so orders with a time of day on the last day
    // are included.
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

// Reads the current row of ReportSQL, so it is meant to be called while a row prints, as the
// expressions in both layouts do.
QString TPrPasutRinduSaraksts::KlientsUnKods() {
    return (ReportSQL.field(QStringLiteral("IDKODS")).asString() + QLatin1Char(' ') +
            ReportSQL.field(QStringLiteral("KLIENTS")).asString())
        .left(200);
}

TPrPasutArAgentu::TPrPasutArAgentu(db::Connection& db)
    : TPrPasutRinduSaraksts(db, QStringLiteral("PrPasutArAgentu"), QStringLiteral("PASŪTĪJUMI AR AĢENTU"),
                            QStringLiteral("PASŪTĪJUMU SARAKSTS AR AĢENTU")) {
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 0;
    // A new header starts when one of these four values changes from one row to the next. That
    // relies on OrderBy, which puts the agent, the delivery point and the client ahead of the
    // goods; sorting by goods first would break a client's lines into many groups.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("grpSakums1"),
                                       QStringList{QStringLiteral("AGENTS"), QStringLiteral("IDKODS"),
                                                   QStringLiteral("KLIENTS"), QStringLiteral("ISKLSTRV")},
                                       11, 2);
    rep::Band* h = g->header();
    h->frame.top = true;
    h->addLabel(QStringLiteral("AgentsTeksts"), 0, 1, 18, 4, QStringLiteral("Aģents :"))->font = virsraksti;
    h->addField(QStringLiteral("AGENTS"), 19, 1, 60, 4, QStringLiteral("AGENTS"))->font = virsraksti;
    h->addField(QStringLiteral("DATUMS"), 80, 1, 22, 4, QStringLiteral("DATUMS"),
                QStringLiteral("dd.mm.yyyy"))
        ->font = virsraksti;
    // Given as a function and not as text, since the client is known only when the header prints.
    h->addExpression(QStringLiteral("KlientsUnKods"), 103, 1, 87, 4, [this] {
         return QVariant(KlientsUnKods());
     })->font = virsraksti;
    h->addLabel(QStringLiteral("AdreseTeksts"), 0, 5.5, 18, 4, QStringLiteral("Adrese :"))->font = virsraksti;
    h->addField(QStringLiteral("ShAdrese"), 19, 5.5, 171, 4, QStringLiteral("SHADRESE"))->font = teksts;

    // The line fields end at 133 + 57 = 190, the same right edge as the header's 103 + 87 and 19 +
    // 171; widening one column means moving those after it.
    QRBand2->height = 4.5;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 0, 0.3, 24, 4, QStringLiteral("ARTIKULS"))->font = teksts;
    QRBand2->addField(QStringLiteral("PRECE"), 25, 0.3, 70, 4, QStringLiteral("PRECE"))->font = teksts;
    QRBand2->addField(QStringLiteral("MERVIENIBA"), 96, 0.3, 14, 4, QStringLiteral("MERVIENIBA"))->font =
        teksts;
    rep::Element* d = QRBand2->addField(QStringLiteral("DAUDZUMS"), 111, 0.3, 20, 4,
                                        QStringLiteral("DAUDZUMS"), QStringLiteral("0.000"));
    d->font = teksts;
    d->align = Qt::AlignRight | Qt::AlignTop;
    QRBand2->addField(QStringLiteral("PIEZIMES"), 133, 0.3, 57, 4, QStringLiteral("PIEZIMES"))->font = teksts;
    QRBand4->height = 0;
}

// A delivery point's key of 2 or more takes the point's address, otherwise the client's own.
QString TPrPasutArAgentu::BazesSql() const {
    return QStringLiteral(
               "SELECT N_AGENTS.GNOS AGENTS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.MERVIENIBA, "
               "N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, O_PASPAV.DATUMS, "
               "O_PASPAV.NR_PAVADZ, "
               "O_PASPAV.ISKLSTRV, O_PASPRC.PIEZIMES, CASE WHEN O_PASPAV.ISKLSTRV >= 2 THEN N_KL_STRV.ADRESE "
               "ELSE N_KLIENT.ADRESE END SHADRESE, SUM(O_PASPRC.APSTIPRIN_DAUDZ) DAUDZUMS "
               "FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 "
               "JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PASPRC.ISPRECE = "
               "N_KLPREC.ISN JOIN N_AGENTS ON O_PASPAV.ISAGENTS = N_AGENTS.ISN "
               "LEFT JOIN N_KL_STRV ON O_PASPAV.ISKLSTRV = N_KL_STRV.ISN WHERE ") +
           Periods();
}

// A column added to the SELECT has to be added to the GROUP BY too; N_KL_STRV.ADRESE is there
// because the CASE uses it. Lines of one document with the same article and comment are summed,
// while a different comment splits them: 5 and 3 with equal comments print as 8, otherwise as two
// lines. The ISN of agent and client keep namesakes apart.
QString TPrPasutArAgentu::OrderBy(int) const {
    return QStringLiteral(
        " GROUP BY N_AGENTS.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.MERVIENIBA, N_KLIENT.IDKODS, "
        "N_KLIENT.GNOS, N_KLIENT.ADRESE, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPAV.ISKLSTRV, "
        "O_PASPRC.PIEZIMES, N_KL_STRV.ADRESE, N_AGENTS.ISN, N_KLIENT.ISN ORDER BY N_AGENTS.GNOS, "
        "O_PASPAV.ISKLSTRV, "
        "N_KLIENT.ADRESE, N_KLIENT.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_AGENTS.ISN, N_KLIENT.ISN, "
        "O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPRC.PIEZIMES");
}

TPrPasutArKomentUnKl::TPrPasutArKomentUnKl(db::Connection& db)
    : TPrPasutRinduSaraksts(db, QStringLiteral("PrPasutArKomentUnKl"),
                            QStringLiteral("PASŪTĪJUMI AR KOMENTĀRU UN KLIENTU"),
                            QStringLiteral("PASŪTĪJUMU SARAKSTS AR KOMENTĀRU UN KLIENTU")) {
    QuickRep1.page.landscape = true;
    // The width has to hold the column table below, whose last column ends at 209 + 68 = 277.
    LapasPlatums(QuickRep1, 277);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    // One entry describes both the heading and the field under it, so they share position and
    // width. The name serves as the element's name and, in capitals, as the column read from the
    // statement.
    struct Kolonna {
        const char *nosaukums, *virsraksts;
        double x, w;
    };
    const Kolonna kolonnas[] = {
        {"ARTIKULS", "Zovade artikuls", 0, 24}, {"PRECE", "Zovade nosaukums", 25, 75},
        {"MERVIENIBA", "Mērv.", 101, 14},       {"DAUDZUMS", "Daudzums", 116, 20},
        {"PIEZIMES", "Piezīmes", 138, 70},      {"KlientsUnKods", "Klients, klienta kods", 209, 68}};
    QRBand3->height = 6;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    for (const Kolonna& k : kolonnas) {
        const QString n = QString::fromLatin1(k.nosaukums);
        rep::Element* v =
            QRBand3->addLabel(n + QStringLiteral("Title"), k.x, 1, k.w, 4, QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        // KlientsUnKods is not a column of the statement, so it is computed for each row; the
        // other entries read their column directly, with three decimals for DAUDZUMS.
        rep::Element* e =
            n == QLatin1String("KlientsUnKods")
                ? QRBand2->addExpression(n, k.x, 0.3, k.w, 4, [this] { return QVariant(KlientsUnKods()); })
                : QRBand2->addField(n, k.x, 0.3, k.w, 4, n.toUpper(),
                                    n == QLatin1String("DAUDZUMS") ? QStringLiteral("0.000") : QString());
        e->font = teksts;
        // Heading and value are aligned together, so the title stands over the right edge of the
        // numbers.
        if (n == QLatin1String("DAUDZUMS")) v->align = e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand4->height = 0;
}

// One row per order line with no summing, unlike the agent list, so each comment stays beside its
// own quantity.
QString TPrPasutArKomentUnKl::BazesSql() const {
    return QStringLiteral(
               "SELECT O_PASPRC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.MERVIENIBA, "
               "O_PASPRC.APSTIPRIN_DAUDZ DAUDZUMS, O_PASPRC.PIEZIMES, N_KLIENT.IDKODS, N_KLIENT.GNOS "
               "KLIENTS FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 "
               "JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PASPRC.ISPRECE = "
               "N_KLPREC.ISN WHERE O_PASPRC.PIEZIMES IS NOT NULL AND O_PASPRC.PIEZIMES <> '' AND ") +
           Periods();
}

QString TPrPasutArKomentUnKl::OrderBy(int) const {
    // Lines of the same article and name follow the key of the order line, which gives a
    // repeatable order.
    return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPRC.ISN");
}
