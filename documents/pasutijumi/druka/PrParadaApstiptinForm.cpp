/*
 * Prints a notice to the client of one order about goods still owed. The constructor creates the
 * labels under fixed names with empty texts, and QuickRep1BeforePrint finds them again by those
 * names, so a name changed in one place has to change in the other. At print time the rows are
 * opened first, because the order number, the client's details and the comment are read from them;
 * the issuer's details come from Isi.
 */
#include "documents/pasutijumi/druka/PrParadaApstiptinForm.h"
#include "platform/core/Clock.h"

#include "platform/core/DayNumber.h"

#include <QDate>

TPrParadaApstiptin::TPrParadaApstiptin(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrParadaApstiptin"), QStringLiteral("Parāda apstiprinājums")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 70);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(13, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addLabel(QStringLiteral("lbIzrDatums"), 0, 8, 190, 4.5, QString())->font = f9;
    // The first part of each pair is the end of an element name: "Nos" becomes IzsnNos for the
    // value and IzsnNosCap for its caption. QuickRep1BeforePrint looks up the value names.
    const std::pair<const char*, const char*> izsniedzejs[] = {
        {"Nos", "Izsniedzējs :"},
        {"Adrese", "Juridiskā adrese :"},
        {"TirdzAdrese", "Izsniegšanas vietas adrese :"},
        {"RegNr", "Reģistr.Nr."},
        {"NodNr", "Nodokļu maksātāja kods"}};
    // y runs down the band so that rows can be added without moving the rest by hand. Five issuer
    // rows take 15 to 37.5, the gap of 2 starts the client at 39.5, three rows end at 53, and the
    // gap of 3 puts the text at 56.
    double y = 15;
    for (const auto& [nos, cap] : izsniedzejs) {
        const QByteArray n = QByteArray("Izsn") + nos, c = n + "Cap";
        PasutRekvizits(t, c.constData(), cap, n.constData(), 0, y, 48, 141);
        y += 4.5;
    }
    y += 2;
    const std::pair<const char*, const char*> sanemejs[] = {
        {"Nos", "Saņēmējs :"}, {"Adrese", "Adrese :"}, {"RegNr", "Reģistr.Nr."}};
    for (const auto& [nos, cap] : sanemejs) {
        const QByteArray n = QByteArray("San") + nos, c = n + "Cap";
        PasutRekvizits(t, c.constData(), cap, n.constData(), 0, y, 48, 141);
        y += 4.5;
    }
    y += 3;
    rep::Element* teksts = t->addLabel(
        QStringLiteral("lbTeksts"), 0, y, 190, 9,
        QStringLiteral(
            "Cienījamo klient. Ar šo paziņojam Jums, ka uz doto brīdi mūsu noliktavā neatrodas Jums "
            "paredzētā prece :"));
    teksts->font = b9;
    teksts->stretch = true;
    // Replaces the height of 70 given at creation with the one the rows need: with y at 56 it is
    // 66, which leaves 1 below the text of height 9.
    t->height = y + 10;
    Tabula = rep::addTable(
        QuickRep1, {{.caption = "Artikuls", .field = "ARTIKULS", .width = 30},
                    {.caption = "Zovade nosaukums", .field = "PRECE", .width = 110, .stretch = true},
                    {.caption = "Mērv.", .field = "MERVIENIBA", .width = 20},
                    {.caption = "Daudzums", .field = "DAUDZUMS", .width = 27, .align = Qt::AlignRight}});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 26);
    s->frame.top = true;
    rep::Element* k = s->addLabel(QStringLiteral("lbKomentars"), 0, 1, 190, 4.5, QString());
    k->font = f9;
    k->stretch = true;
    s->addLabel(QStringLiteral("lbIzsniedzejs"), 0, 12, 60, 4.5, QString())->font = b9;
    s->addLabel(QStringLiteral("lbIzsnLinija"), 0, 17, 90, 4.5,
                QStringLiteral("________________________________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbKlients"), 100, 12, 60, 4.5, QStringLiteral("Klients :"))->font = b9;
    s->addLabel(QStringLiteral("lbKlLinija"), 100, 17, 90, 4.5,
                QStringLiteral("________________________________"))
        ->font = f9;
}

void TPrParadaApstiptin::QuickRep1BeforePrint() {
    SaktIzdruku();
    // A line approved for 10 with 4 shipped gives 6; one shipped in full or beyond gives zero or
    // less and is left out. A null in either quantity makes the difference null, which also fails
    // the test. The order's own columns repeat on each line, so one row is enough for the captions
    // below. The joins are inner: N_DEPART supplies no column, yet an order without a matching
    // department returns no rows.
    AtvertRinduSql(
        QStringLiteral(
            "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, "
            "O_PASPRC.ISPASPAV, "
            "O_PASPRC.APSTIPRIN_DAUDZ - O_PASPRC.ATKR_DAUDZ DAUDZUMS, N_KLPREC.ARTIKULS, "
            "N_KLPREC.MERVIENIBA, "
            "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
            "N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_PASPAV.KOMENTARS, O_PASPAV.ISNODALA, O_PASPAV.APMNOTTERMINI "
            "FROM "
            "O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND "
            "O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = "
            "N_KLIENT.ISN AND O_PASPRC.APSTIPRIN_DAUDZ - O_PASPRC.ATKR_DAUDZ >0 AND O_PASPAV.ISN = :ISN"),
        QStringLiteral(" ORDER BY O_PASPRC.ISN"));
    el("TitleTXT")->caption =
        QStringLiteral("Nepiegādātā prece. Pasūtījums Nr.") + rinda("NR_PAVADZ").toString().trimmed();
    // A clock set on the report decides the printed date; without one it is today's date. It is
    // the date of printing, not the DATUMS of the order, which the query also returns.
    el("lbIzrDatums")->caption = QStringLiteral("Izrakstīšanas datums ") +
                                 core::dateText(QuickRep1.clock ? QuickRep1.clock().date() : core::today());
    const std::pair<const char*, const char*> izsn[] = {{"IzsnNos", "ISIORGNOS"},
                                                        {"IzsnAdrese", "ISIORGADR"},
                                                        {"IzsnTirdzAdrese", "ISIORGTIRADR"},
                                                        {"IzsnRegNr", "ISIREGNR"},
                                                        {"IzsnNodNr", "ISINOD_NR"}};
    // The element names are those built in the constructor from "Izsn" and the suffix; the second
    // part of each pair is the key passed to Isi.
    for (const auto& [nos, kol] : izsn)
        el(nos)->caption = Isi(QString::fromLatin1(kol)).toString();
    el("SanNos")->caption = rinda("KLIENTS").toString();
    el("SanAdrese")->caption = rinda("ADRESE").toString();
    el("SanRegNr")->caption = rinda("REGNR").toString();
    el("lbKomentars")->caption = rinda("KOMENTARS").toString();
    // This label stands above the left signature line, so the issuer's name takes the place that
    // the fixed word "Klients" has on the right.
    el("lbIzsniedzejs")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
}
