/*
 * Prints a full-page notice for each client paid in the period. BazesSql and OrderBy produce one
 * summed row per client, and the header of a group keyed on that client's ISN draws the whole
 * form. Sagatavot reads the firm's address into m_adrese before printing, and the header's print
 * callbacks pick it up later. The kind of income is not in the main query: preces reads it
 * separately for the client of the current row.
 */
#include "reports/payment-reports/Pr4pielikumsForm.h"

#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"

TPr4pielikums::TPr4pielikums(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("Pr4pielikums"), QStringLiteral("IZDARĪTĀS APMAKSAS")) {
    QuickRep1.title = QStringLiteral("DEKLARĀCIJA");
    // the page header carries only the printing time
    for (const auto& e : QRBand5->elements())
        e->enabled = e->name == QLatin1String("QRSysData1");
    QRBand5->height = 5;
    // The group header carries the whole notice and SQL has already summed the payments, so these
    // bands take no space.
    QRBand1->height = 0;
    QRBand3->height = 0;
    QRBand2->height = 0;
    QRBand4->height = 0;

    // The header is 150 high; the last label starts at 145 and is 4 high, so it ends at 149.
    // Anything placed lower needs a taller header.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("Pazinojums"), QStringList{QStringLiteral("ISN")}, 150, 0);
    rep::Band* b = g->header();
    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true),
                liels = rep::defaultFont(11, true);
    double y = 0;
    // The lambda captures y by reference, so a label lands at whatever y holds at the moment of
    // the call; set y first. It returns the element so that the caller can still change its
    // alignment or stretching.
    const auto uzraksts = [&](const char* v, double x, double w, const char* t,
                              const QFont& f = rep::defaultFont(8)) {
        rep::Element* e = b->addLabel(QString::fromLatin1(v), x, y, w, 4, QString::fromUtf8(t));
        e->font = f;
        return e;
    };
    // The year is taken from the period's first day, when the expression is evaluated: a period
    // from 01.01.2023 to 31.12.2023 gives 2023.
    b->addExpression(QStringLiteral("QRLabel41"), 0, 0, 30, 4, [this] {
         return QVariant(QString::number(DatumsNo.year()));
     })->font = trekns;
    uzraksts("L4Pielikums", 130, 60, "4. PIELIKUMS", trekns);
    y = 4;
    uzraksts("LMinistru", 130, 60, "Ministru kabineta");
    y = 8;
    uzraksts("LGads", 130, 60, "2000. gada 2. maija");
    y = 12;
    uzraksts("LNoteikumi", 130, 60, "noteikumiem Nr. 166");
    y = 17;
    uzraksts("LIesniedz", 0, 90, "Iesniedz Valsts ieņēmumu dienestā");
    uzraksts("LVID", 130, 60, "Valsts ieņēmuma dienesta");
    y = 21;
    uzraksts("LIzsniedz", 0, 90, "un izsniedz ienākuma saņēmējam");
    uzraksts("LIestade", 130, 60, "teritoriālā iestāde");
    y = 27;
    uzraksts("LPazinojums", 0, 190, "Paziņojums", liels)->align = Qt::AlignHCenter | Qt::AlignTop;
    y = 32;
    uzraksts("LPar", 0, 190,
             "par personai izmaksātajām ar iedzīvotāju ienākuma nodokli apliekamajām summām, kas nav")
        ->align = Qt::AlignHCenter | Qt::AlignTop;
    y = 36;
    uzraksts("LSaistitas", 0, 190, "saistītas ar darba attiecībām, neieturot izmaksas vietā nodokli")->align =
        Qt::AlignHCenter | Qt::AlignTop;
    y = 41;
    uzraksts("LTaksacija", 0, 40, "Taksācijas gads :");
    b->addExpression(QStringLiteral("TaksacijasGads"), 41, y, 20, 4, [this] {
         return QVariant(QString::number(DatumsNo.year()));
     })->font = trekns;
    y = 47;
    uzraksts("LSanemejs", 0, 60, "IENĀKUMA SAŅĒMĒJS", trekns);
    y = 52;
    b->addField(QStringLiteral("KLIENTS"), 0, y, 95, 4, QStringLiteral("KLIENTS"))->font = trekns;
    b->addField(QStringLiteral("REGNR"), 100, y, 90, 4, QStringLiteral("REGNR"))->font = trekns;
    y = 56;
    uzraksts("LVards", 0, 95, "(vārds, uzvārds)");
    uzraksts("LKods", 100, 90, "(personas kods)");
    y = 61;
    b->addField(QStringLiteral("ADRESE"), 0, y, 95, 4, QStringLiteral("ADRESE"))->font = trekns;
    y = 65;
    uzraksts("LAdrese", 0, 95, "(dzīvesvietas adrese taksācijas gada sākumā)");
    uzraksts("LDzKods", 100, 90, "(dzīvesvietas kods)");
    y = 71;
    uzraksts("LIzmaksatajs", 0, 60, "IENĀKUMA IZMAKSĀTĀJS", trekns);
    y = 76;
    // The label is created empty and gets its text on printing, so the firm's data is not needed
    // while the form is being constructed.
    b->addLabel(QStringLiteral("shISIORGNOS2"), 0, y, 95, 4, QString())->onPrint = [this](QString& t) {
        t = FormasFirma(*this).ISIORGNOS;
    };
    b->addLabel(QStringLiteral("QRLabel33"), 100, y, 90, 4, QString())->onPrint = [this](QString& t) {
        t = FormasFirma(*this).ISIREGNR;
    };
    y = 80;
    uzraksts("LUznemums", 0, 95,
             "(uzņēmuma(uzņēmējsabiedrības), nerezidenta patstāvīgās pārstāvniecības, iestādes vai "
             "organizācijas nosaukums)")
        ->stretch = true;
    uzraksts("LRegNr", 100, 90, "(reģistrācijas Nr.)");
    y = 89;
    // m_adrese is still empty here; the callback reads the member at print time, after Sagatavot
    // has filled it.
    b->addLabel(QStringLiteral("AdrTelefons"), 0, y, 95, 4, QString())->onPrint = [this](QString& t) {
        t = m_adrese;
    };
    y = 93;
    uzraksts("LJurAdrese", 0, 95, "(juridiskā adrese)");
    y = 99;
    // The headings' x positions 0, 71 and 148 are repeated by the value fields below, so a column
    // must be moved in both places.
    const struct {
        const char* v;
        double x, w;
        const char* t;
    } galvas[] = {{"LVeids", 0, 70, "Ienākuma veids"},
                  {"LPeriods", 71, 40, "Ienākuma gūšanas periods"},
                  {"LIzmaksasDat", 112, 35, "Ienākuma izmaksas datums"},
                  {"LSanemtais", 148, 42, "Saņemtais ienākums (lati, santīmi)"}};
    for (const auto& h : galvas) {
        rep::Element* e = uzraksts(h.v, h.x, h.w, h.t, trekns);
        e->stretch = true;
    }
    y = 108;
    // The ISN of the current row selects the person, so this has to be evaluated while that row is
    // current. Up to six names may not fit a width of 70, hence the stretching.
    rep::Element* veids = b->addExpression(QStringLiteral("QRLabel40"), 0, y, 70, 4, [this] {
        return QVariant(preces(ReportSQL.field(QStringLiteral("ISN")).asInt64()));
    });
    veids->font = teksts;
    veids->stretch = true;
    b->addExpression(QStringLiteral("QRLabel39"), 71, y, 40, 4, [this] {
         return QVariant(DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                         DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")));
     })->font = teksts;
    rep::Element* s = b->addField(QStringLiteral("APMAKS_SUM"), 148, y, 42, 4, QStringLiteral("APMAKS_SUM"),
                                  QStringLiteral("#0.00"));
    s->font = trekns;
    s->align = Qt::AlignRight | Qt::AlignTop;
    y = 116;
    uzraksts("LNoSummam", 0, 190, "NO IZMAKSĀTAJĀM IENĀKUMA SUMMĀM ", trekns);
    y = 120;
    uzraksts("LNavAprekinats", 0, 190, "IEDZĪVOTĀJU IENĀKUMA NODOKLIS NAV APRĒĶINĀTS UN IETURĒTS", trekns);
    y = 127;
    uzraksts("LDatums", 0, 90, "____. gada ___. __________________");
    y = 133;
    uzraksts("LVaditajs", 0, 25, "Vadītājs :");
    uzraksts("LVadParaksts", 26, 40, "(paraksts)");
    uzraksts("LVadUzvards", 70, 40, "(uzvārds)");
    uzraksts("LZv", 150, 20, "Z.v");
    y = 139;
    uzraksts("LIzpilditajs", 0, 25, "Izpildītājs :");
    uzraksts("LIzpParaksts", 26, 40, "(paraksts)");
    uzraksts("LIzpUzvards", 70, 40, "(uzvārds)");
    y = 145;
    uzraksts("LTalrunis", 0, 90, "Izpildītāja tālruņa numurs");
}

// One notice per person: two persons of one name are two clients and get two notices.
QString TPr4pielikums::BazesSql() const {
    // The literal ends in AND, so Periods() must begin with a bare condition. arg() works on the
    // literal alone, before the period text is appended. A plain column added to this SELECT must
    // also go into the GROUP BY of OrderBy.
    return QStringLiteral(
               "SELECT SUM(%1) APMAKS_SUM, N_KLIENT.GNOS KLIENTS, N_KLIENT.REGNR, N_KLIENT.ADRESE, "
               "N_KLIENT.ISN FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_APMAKS.SANEM_IZR = 1 AND N_KLIENT.PERSONA = 'T' AND ")
               .arg(Summa()) +
           Periods() + Apstiprinata();
}

QString TPr4pielikums::OrderBy(int) const {
    // Grouping sits here because SQL allows no WHERE condition after GROUP BY; BazesSql thus stays
    // open for further conditions. ISN in the key keeps the sums of namesakes apart.
    return QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN, N_KLIENT.REGNR, N_KLIENT.ADRESE "
                          "ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN");
}

void TPr4pielikums::Sagatavot() {
    db::Query q(Savienojums(), QStringLiteral("SELECT ISIORGADR FROM N_ISI"), &Lasisana());
    q.open();
    // Without a row the address is cleared, so a value from an earlier run cannot stay on the
    // notice.
    m_adrese = q.eof() ? QString() : q.field(0).asString();
}

// The goods received from the person in the period, at most six names, each followed by ";"; read from
// the person's receipts to their lines (the receipt's key not offered as an index), never every line.
QString TPr4pielikums::preces(qint64 klients) {
    // DISTINCT works on the name, so goods received on several receipts, or two goods sharing one
    // name, appear once.
    db::Query q(
        Savienojums(),
        Papildus(QStringLiteral("SELECT DISTINCT N_KLPREC.GNOS PRECE FROM O_PRECE "
                                "JOIN O_PAVADZ ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0 "
                                "JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN "
                                "WHERE O_PAVADZ.DAT_SANEM >= :DAT_NO AND O_PAVADZ.DAT_SANEM < :DAT_BEIGAS "
                                "AND O_PAVADZ.ISKLIENT = :ISKLIENT")),
        &Lasisana());
    // The lower bound is midnight of the first day and is included; the upper one is excluded by
    // the strict < in the query.
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_BEIGAS", Beigas());
    q.setParam(u"ISKLIENT", klients);
    QString t;
    int n = 0;
    // The count is checked before each name is added: with eight names the loop stops after the
    // sixth, and with none the text stays empty.
    for (q.open(); !q.eof() && n < 6; q.next(), ++n)
        t += q.field(0).asString().trimmed() + QLatin1Char(';');
    return t;
}
