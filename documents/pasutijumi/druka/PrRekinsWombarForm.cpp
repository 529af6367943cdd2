/*
 * Prints an order as an order-invoice or an advance invoice, with the carrier, the discount totals
 * and two signature blocks. The constructor takes the common title, table and totals from
 * TPasutRekinaRamis and then moves the totals apart to fit in the discount rows.
 * QuickRep1BeforePrint opens the order by sakt(), lets the shared helpers fill their parts and
 * then writes the captions special to this form. RekinaVeids has to be set before printing, since
 * the heading is chosen there. The carrier text comes from a separate query by vehicle.
 */
#include "documents/pasutijumi/druka/PrRekinsWombarForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

// Reads one vehicle by its key and joins its fields into a single line. The parameter is bound
// before open(), and no row found gives an empty string, as for an order without a vehicle.
QString PasutMasinasTeksts(db::Connection& c, int masina) {
    db::Query q(c, QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN=:ISN"),
                &c.shared());
    q.setParam(u"ISN", masina);
    q.open();
    if (q.eof()) return QString();
    auto f = [&](const char* n) { return q.field(QString::fromLatin1(n)).asString(); };
    // The name or the plate is enough to print the line. A vehicle with a name but no plate still
    // gets the fixed words, with nothing after "Auto" but the driver.
    if (f("GNOS").isEmpty() && f("VALSTS_NR").isEmpty()) return QString();
    return f("GNOS") + QStringLiteral(" Reģ.Nr.") + f("REGNR") + QStringLiteral(" Auto ") + f("VALSTS_NR") +
           QLatin1Char(' ') + f("VADITAJS");
}

TPrRekinsWombar::TPrRekinsWombar(db::Connection& db)
    : TPasutRekinaRamis(db, QStringLiteral("PrRekinsWombar"), QStringLiteral("Rēķins (Wombar)")) {
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"CENAARPVN", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "NODOKLIS", "ATLAIDE", "BezPVN"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"SumAtlaide", "ShCena", "ShSumma"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    // The SELECT does not return BezPVN, SumAtlaide, ShCena or ShSumma, though formats are set for
    // them above and rinduSumma() later adds up the first two.
    PasutCenuLauki(ReportSQL);

    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = virsrakstaJosla(108, true);
    // the carrier line below the blocks
    t->addLabel(QStringLiteral("shSoferisNos"), 0, 102, 48, 4.5, QStringLiteral("Pārvadātājs:"))->font = f9;
    rep::Element* s = t->addLabel(QStringLiteral("shSoferis"), 49, 102, 141, 4.5, QString());
    s->font = f9;
    s->stretch = true;

    rep::Band* c = tabulaUnKopsummas(
        PasutRekinaKolonnas("Mērvien.", 41, "HDPardCenaBezPVN", "HDSumBezPVN", "DTNosaukums"));
    // the discount rows between the goods sum and the VAT
    c->height = 35;
    // The VAT rows and the grand total move down by 9, two rows of 4.5, which frees the places at
    // 5.5 and 10 for the discount rows below. The elements are made by tabulaUnKopsummas, so el()
    // can find them just after that call.
    for (rep::Element* e : {el("shPVNKopaLabel"), el("shPvnKopa"), el("shPVN5Label"), el("shPVN5Value"),
                            el("shPVN18Label"), el("shPVN18Value")})
        e->top += 9;
    for (rep::Element* e : {el("lbKopaCap"), el("shKopsumma"), el("lbSumLatCap"), el("QRDBText5")})
        e->top += 9;
    QuickRep1.element(QStringLiteral("shpKopa"))->top += 9;
    auto kop = [&](const char* capNos, const char* cap, const char* nos, double y) {
        c->addLabel(QString::fromLatin1(capNos), 125, y, 40, 4.5, QString::fromUtf8(cap))->font = f9;
        rep::Element* e = c->addLabel(QString::fromLatin1(nos), 166, y, 24, 4.5, QString());
        e->font = f9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kop("lbAtlaideCap", "Atlaide", "QRExpr1", 5.5);
    kop("lbArAtlaidiCap", "Kopā ar atlaidi", "shArAtlaidi", 10);
    el("lbBezPvnCap")->caption = QStringLiteral("Preču summa bez PVN");

    rep::Band* p = c->addChild(QStringLiteral("childParaksti"), 30);
    // Name, x, y, text and a bold flag for each label. The two date labels start empty and get
    // their text at print time.
    const std::tuple<const char*, double, double, const char*, bool> paraksti[] = {
        {"lbIzsniedzaCap", 0, 2, "Izsniedza/Noformēja :", true},
        {"QRLabel6", 0, 7, "Vārds, uzvārds ____________________________", false},
        {"DatVardIzsniedza", 0, 12, "", false},
        {"lbIzsniedzaParaksts", 0, 18, "Izsniedza  ________________________________", false},
        {"lbParaksts1", 30, 22.5, "(paraksts)", false},
        {"lbPienemaCap", 100, 2, "Pieņēma :", true},
        {"lbPienemaVards", 100, 7, "Vārds, uzvārds ____________________________", false},
        {"DatVardPienema", 100, 12, "", false},
        {"lbPienemaParaksts", 100, 18, "Pieņēma  _________________________________", false},
        {"lbParaksts2", 130, 22.5, "(paraksts)", false},
    };
    for (const auto& [nos, x, y, txt, trekns] : paraksti)
        p->addLabel(QString::fromLatin1(nos), x, y, 90, 4.5, QString::fromUtf8(txt))->font = trekns ? b9 : f9;

    PasutNosacijumuKajene(QuickRep1, QStringLiteral("lbNoteikumi"));
}

void TPrRekinsWombar::QuickRep1BeforePrint() {
    // CENAARPVN adds the line's tax rate to the price, so 10 at a NODOKLIS of 21 gives 12.10, and
    // a null rate counts as 0. ISMASINA is selected for the carrier line.
    sakt(QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, O_PASPRC.ISPASPAV, "
        "O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, O_PASPRC.DAUDZUMS, "
        "O_PASPAV.KOPSUMMA, "
        "O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, "
        "N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS "
        "KLIENTS, "
        "N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, "
        "N_KLIENT.KONTS, "
        "O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ, O_PASPAV.ISMASINA FROM O_PASPAV, "
        "O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE "
        "= "
        "N_KLPREC.ISN AND O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND "
        "O_PASPAV.ISN = :ISN"));
    const QDate datums = rinda("DATUMS").toDateTime().date();
    // Any RekinaVeids other than 1 prints the advance invoice heading.
    el("TitleTXT")->caption =
        (RekinaVeids == 1 ? QStringLiteral("PASŪTĪJUMS ") : QStringLiteral("AVANSA RĒĶINS ")) +
        rinda("NR_PAVADZ").toString().trimmed() + QLatin1Char('-') + core::dateText(datums);
    el("HDPardCenaBezPVN")->caption = QStringLiteral("Cena bez PVN bez atl.");
    el("HDSumBezPVN")->caption = QStringLiteral("Summa bez PVN bez atlaides");
    // A text in the settings replaces the carrier label. The default is written back when the
    // setting is empty, so an earlier print leaves nothing behind.
    const QString soferaNos = Isi(QStringLiteral("ISIIZRSOFERNOS")).toString();
    el("shSoferisNos")->caption = soferaNos.isEmpty() ? QStringLiteral("Pārvadātājs:") : soferaNos;
    el("shSoferis")->caption = PasutMasinasTeksts(Savienojums(), rinda("ISMASINA").toInt());
    sutitajs(false);
    pvn5();
    kopsummas();

    // The goods sum and the discount are added up from the lines, while the sum after discount is
    // the order's stored BEZPVNSUMMA. They are written after kopsummas(), so these values are the
    // ones that stand.
    const double bezPvn = rinduSumma("BezPVN"), atlaide = rinduSumma("SumAtlaide");
    el("shBezPvn")->caption = core::formatFloat(u"#0.000", bezPvn);
    el("QRExpr1")->caption = core::formatFloat(u"#0.000", atlaide);
    el("shArAtlaidi")->caption = PasutSumma(rinda("BEZPVNSUMMA"));

    const QString izsniedzejs = FormasLietotajs(*this).LietotajaPilnaisVards;
    el("QRLabel6")->caption = izsniedzejs.isEmpty()
                                  ? QStringLiteral("Vārds, uzvārds ____________________________")
                                  : QStringLiteral("Vārds, Uzvārds : ") + izsniedzejs;
    // With no rows there is no order date to put into words, so the text stays empty.
    const QString vardiem = ReportSQL.isEmpty() ? QString() : DatumsVardiem(datums);
    el("DatVardIzsniedza")->caption = vardiem + QStringLiteral("/izsniegšanas datums/");
    // The setting "T" leaves a blank date to be filled in by hand on acceptance; otherwise the
    // goods count as accepted on the order date.
    el("DatVardPienema")->caption = Isi(QStringLiteral("ISIIZRSANEMDATUMS")).toString() == QLatin1String("T")
                                        ? QStringLiteral("20___.gada '___'_________________________")
                                        : vardiem;
}
