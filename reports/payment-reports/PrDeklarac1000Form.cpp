/*
 * Prints a declaration of cash transactions: a form heading, numbered lines of payments that reach
 * a set amount, totals and a signature block. The constructor lays out the form with empty
 * captions, and Sagatavot fills them from N_ISI and the period and resets the line number. The
 * query gives one line per client, payment kind and direction. Before each line is printed,
 * sasniedz decides whether it appears and gives it its number, and summa then puts its amount in
 * the received or the paid out column.
 */
#include "reports/payment-reports/PrDeklarac1000Form.h"

#include "platform/db/Query.h"

TPrDeklarac1000::TPrDeklarac1000(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrDeklarac1000"), QStringLiteral("IZDARĪTĀS APMAKSAS")) {
    // With no lines in the query, no form is produced.
    QuickRep1.printIfEmpty = false;
    QuickRep1.page.landscape = true;
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    // the declaration's heading on every page, below the frame's lines
    QRBand5->height = 40;
    LapasPlatums(QuickRep1, 277);
    rep::Element* virsraksts =
        QRBand5->addLabel(QStringLiteral("DeklVirsraksts"), 0, 14, 277, 5,
                          QStringLiteral("DEKLARĀCIJA PAR SKAIDRĀ NAUDĀ VEIKTAJIEM DARĪJUMIEM"));
    virsraksts->font = rep::defaultFont(10, true);
    virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    // Adds a caption and, beside it, an empty label under the name given last. Sagatavot looks the
    // label up by that name to fill it, so the names must agree in both places.
    const auto rinda = [&](const char* v, double y, const char* t, const char* lauks) {
        QRBand5
            ->addLabel(QString::fromLatin1(v) + QStringLiteral("Teksts"), 0, y, 60, 4, QString::fromUtf8(t))
            ->font = teksts;
        QRBand5->addLabel(QString::fromLatin1(lauks), 61, y, 140, 4, QString())->font = virsraksti;
    };
    rinda("Nosaukums", 20, "Maksātāja saīsinātais nosaukums", "shISIORGNOS2");
    rinda("Adrese", 24.5, "Adrese ", "AdrTelefons");
    rinda("RegNr", 29, "Maksātāja reģistrācijas Nr.", "shIISIREG_NR");
    rinda("Periods", 33.5, "Periods ", "shDatNoLidz");
    QRBand5->addLabel(QStringLiteral("VID"), 210, 20, 67, 4, QStringLiteral("Valsts ieņēmumu dienests"))
        ->font = virsraksti;
    // The selection band that other payment reports fill takes no space here; the heading in
    // QRBand5 does its work.
    QRBand1->height = 0;

    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    const auto galva = [&](const char* v, double x, double y, double w, double h, const char* t) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(v), x, y, w, h, QString::fromUtf8(t));
        e->font = virsraksti;
        e->stretch = true;
    };
    galva("NrTitle", 0, 1, 12, 8, "Nr. P.K");
    galva("DalibnieksTitle", 13, 1, 90, 12,
          "Darījuma dalībnieka - nodokļu maksātāja nosaukums un reģistrācijas numurs");
    galva("ValstsTitle", 104, 1, 30, 8, "Rezidences valsts");
    galva("VeidsTitle", 135, 1, 35, 8, "Darījuma veids");
    // This heading spans the three below it: it starts at 171 with them and ends at 243, where the
    // last one, 219 + 24, ends too.
    galva("SummaTitle", 171, 1, 72, 4, "Darījuma summa (latos)");
    galva("KopaTitle", 171, 7, 23, 4, "Kopā");
    galva("SanemtsTitle", 195, 7, 23, 4, "Saņemts");
    galva("IzsniegtsTitle", 219, 7, 24, 4, "Izsniegts");
    galva("ValutaTitle", 244, 1, 33, 12, "Valūta, kurā veikti darījumi");

    QRBand2->height = 5;
    // Returning false leaves the line out. The call also advances m_nr, so it has to come before
    // the number is read for printing.
    QRBand2->beforePrint = [this] { return sasniedz(); };
    const auto lauks = [&](rep::Element* e, bool labi = false) {
        e->font = teksts;
        if (labi) e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    lauks(QRBand2->addExpression(QStringLiteral("LinijasNr"), 0, 0.5, 12, 4,
                                 [this] { return QVariant(m_nr); }));
    lauks(QRBand2->addExpression(QStringLiteral("Nosaukums"), 13, 0.5, 90, 4, [this] {
        // Name and code are cut to 60 characters together, so a long name shortens the code first:
        // after a name of 58 characters and the space, one character of the code is left.
        return QVariant((ReportSQL.field(QStringLiteral("KLIENTS")).asString() + QLatin1Char(' ') +
                         ReportSQL.field(QStringLiteral("PVNKODS")).asString())
                            .left(60));
    }));
    lauks(QRBand2->addField(QStringLiteral("VALSTS"), 104, 0.5, 30, 4, QStringLiteral("VALSTS")));
    lauks(QRBand2->addExpression(QStringLiteral("DarijVeids"), 135, 0.5, 35, 4, [this] {
        return QVariant(ReportSQL.field(QStringLiteral("VEIDS")).asString().left(20));
    }));
    lauks(QRBand2->addField(QStringLiteral("Kopa"), 171, 0.5, 23, 4, QStringLiteral("APMAKS_SUM"),
                            QStringLiteral("#0.00")),
          true);
    // An empty value is given instead of 0, so the side that doesn't apply stays blank and doesn't
    // print 0.00.
    lauks(QRBand2->addExpression(
              QStringLiteral("Sanemts"), 195, 0.5, 23, 4,
              [this] { return summa(2) == 0 ? QVariant() : QVariant(summa(2)); }, QStringLiteral("#0.00")),
          true);
    lauks(QRBand2->addExpression(
              QStringLiteral("Izsniegts"), 219, 0.5, 24, 4,
              [this] { return summa(1) == 0 ? QVariant() : QVariant(summa(1)); }, QStringLiteral("#0.00")),
          true);

    QRBand4->height = 40;
    QRBand4->frame.top = true;
    // The overall total reads the query field directly, while the other two go through summa, so
    // each amount is added to one side only.
    const struct {
        const char* v;
        double x;
        rep::Sum* s;
    } sumas[] = {
        {"SumKopa", 171, QuickRep1.addSum(QStringLiteral("KopKopa"), QStringLiteral("APMAKS_SUM"))},
        {"SumSanemts", 195, QuickRep1.addSum(QStringLiteral("KopSanemts"), [this] { return summa(2); })},
        {"SumIzsniegts", 219, QuickRep1.addSum(QStringLiteral("KopIzsniegts"), [this] { return summa(1); })}};
    for (const auto& s : sumas) {
        rep::Element* e =
            QRBand4->addSum(QString::fromLatin1(s.v), s.x, 1, 23, 4, s.s, QStringLiteral("#0.00"));
        e->font = virsraksti;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    const char* const paraksti[] = {"Atbildīgā persona :", "Uzvārds __________________________________",
                                    "Paraksts __________________________________",
                                    "Datums __________________"};
    // The height also makes the element names, so each line needs its own: 8, 13, 18 and 23 give
    // Paraksts8 to Paraksts23. The loop leaves y at 28, where the telephone line goes.
    double y = 8;
    for (const char* p : paraksti) {
        QRBand4->addLabel(QStringLiteral("Paraksts%1").arg(int(y)), 0, y, 120, 4, QString::fromUtf8(p))
            ->font = teksts;
        y += 5;
    }
    QRBand4->addLabel(QStringLiteral("lbTelefons"), 0, y, 120, 4, QString())->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("InspektoraPiezimes"), 150, 8, 127, 4,
                   QStringLiteral("Inspektora piezīmes"))
        ->font = virsraksti;
    QRBand4
        ->addLabel(QStringLiteral("SanemsanasDatums"), 150, 13, 127, 4,
                   QStringLiteral("Saņemšanas datums ____________________________"))
        ->font = teksts;
}

bool TPrDeklarac1000::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("DeklSumma")) {
        // Whole amounts such as 1000 pass into the float unchanged; sasniedz widens it again to
        // compare.
        DeklSumma = float(v.toDouble());
        return true;
    }
    return TPrApmaksuAtskaite::Opcija(n, v);
}

// One participant per client, however many clients share a name.
QString TPrDeklarac1000::BazesSql() const {
    // Both directions are read, so no direction condition is added, and SANEM_IZR is selected to
    // tell them apart later. The left join keeps a payment whose kind has no row in O_APMKONTI;
    // its VEIDS is then empty.
    return QStringLiteral(
               "SELECT SUM(%1) APMAKS_SUM, O_APMAKS.ISAPMAKSVEIDS, N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, "
               "O_APMAKS.SANEM_IZR, N_KLIENT.PVNKODS, N_KLIENT.VALSTS, O_APMKONTI.NOSAUKUMS VEIDS "
               "FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "LEFT JOIN O_APMKONTI ON O_APMAKS.ISAPMAKSVEIDS = O_APMKONTI.ISN "
               "WHERE O_APMAKS.ISAPMAKSVEIDS IN (2, 3) AND ")
               .arg(Summa()) +
           Periods() + Apstiprinata();
}

QString TPrDeklarac1000::OrderBy(int) const {
    // Each selected column outside the sum has to be listed here, or the query fails. As kind and
    // direction are among them, a client can have several lines, and the limit in sasniedz applies
    // to each line separately.
    return QStringLiteral(
        " GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN, O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.SANEM_IZR, "
        "N_KLIENT.PVNKODS, N_KLIENT.VALSTS, O_APMKONTI.NOSAUKUMS ORDER BY N_KLIENT.GNOS, "
        "N_KLIENT.ISN, O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.SANEM_IZR");
}

// The amount on its side: paid out for direction 1, received for any other.
double TPrDeklarac1000::summa(int sanemIzr) {
    // A missing direction converts to 0 and so counts as received.
    const bool izsniegts = ReportSQL.field(QStringLiteral("SANEM_IZR")).value().toInt() == 1;
    // Only 1 is told apart from the rest, in the argument as in the field. For a line of 1500.00
    // with direction 1, summa(1) gives 1500.00 and summa(2) gives 0.
    if (izsniegts != (sanemIzr == 1)) return 0;
    return ReportSQL.field(QStringLiteral("APMAKS_SUM")).asDouble();
}

bool TPrDeklarac1000::sasniedz() {
    // The limit itself is included: at 1000, a line of 1000.00 is printed and one of 999.99 is
    // not. Skipped lines return before the count, so the printed numbers have no gaps.
    if (ReportSQL.field(QStringLiteral("APMAKS_SUM")).asDouble() < double(DeklSumma)) return false;
    ++m_nr;
    return true;
}

void TPrDeklarac1000::Sagatavot() {
    m_nr = 0;
    db::Query q(Savienojums(), QStringLiteral("SELECT ISIORGNOS, ISIORGADR, ISIORGTEL, ISINOD_NR FROM N_ISI"),
                &Lasisana());
    // Only the first row is used, as the query is never moved on.
    q.open();
    // These elements were created empty in the constructor and are found by name; renaming one
    // there means renaming it here.
    QuickRep1.element(QStringLiteral("AdrTelefons"))->caption = q.field(u"ISIORGADR").asString();
    QuickRep1.element(QStringLiteral("lbTelefons"))->caption =
        QStringLiteral("Telefons ") + q.field(u"ISIORGTEL").asString();
    // The heading shows both chosen dates as they were given, the last day included.
    QuickRep1.element(QStringLiteral("shDatNoLidz"))->caption =
        DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
        DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    QuickRep1.element(QStringLiteral("shISIORGNOS2"))->caption = q.field(u"ISIORGNOS").asString();
    QuickRep1.element(QStringLiteral("shIISIREG_NR"))->caption = q.field(u"ISINOD_NR").asString();
}
