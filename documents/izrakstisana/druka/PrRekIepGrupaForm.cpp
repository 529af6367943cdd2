/*
 * Prints an invoice whose lines are summed per logistics provider and goods name, for the month
 * before the document date. The constructor sets the query and the display formats, then
 * veidotJoslas lays out title, table, provider group and summary with their fixed texts and field
 * bindings. FormasDala later writes the captions that depend on the invoice row and finds its
 * elements by the names veidotJoslas gave them, so a name changed in one must be changed in the
 * other. The provider blocks rest on the query's sort order, because the group works on
 * PRECKOMENT2 as the rows arrive.
 */
#include "documents/izrakstisana/druka/PrRekIepGrupaForm.h"

#include "documents/izrakstisana/druka/SaimesJoslas.h"

#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"

QString PakalpojumaPeriods(const QDate& datums) {
    // An invalid date gives an empty text, so an invoice without a date prints an empty period and
    // not a made-up month.
    if (!datums.isValid()) return QString();
    // addMonths cuts the day to the length of the target month, so 31.03.2024 becomes 29.02.2024
    // and does not spill back into March. Afterwards just year and month matter: that date gives
    // 01.02.2024-29.02.2024, and 15.01.2024 gives 01.12.2023-31.12.2023.
    const QDate d = datums.addMonths(-1);
    const QDate pirma(d.year(), d.month(), 1);
    return pirma.toString(u"dd.MM.yyyy") + QLatin1Char('-') +
           QDate(d.year(), d.month(), d.daysInMonth()).toString(u"dd.MM.yyyy");
}

namespace {

// A null and the database's zero date both become an invalid QDate, which PakalpojumaPeriods turns
// into an empty text.
QDate iepGrupaDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

TPrRekIepGrupa::TPrRekIepGrupa(db::Connection& db) : TRekinuSaime(db, QStringLiteral("PrRekIepGrupa")) {
    // The GROUP BY list repeats the plain columns of the SELECT below without their aliases. A
    // column added to the SELECT without an aggregate has to be added here too, or the grouping is
    // no longer valid SQL.
    const QString kopejas = QStringLiteral(
        "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.GNOS, O_PRCOUT.ISPAVOUT, "
        "O_PRCOUT.PRECKOMENT2, N_KLIENT.GNOS, N_KLIENT.ADRESE, N_KLIENT.TELEFONS, N_KLIENT.REGNR, "
        "N_KLIENT.PVNKODS, N_KLIENT.LIGNO, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, "
        "O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, N_KLIENT.ISBANKA, N_KLIENT.KONTS");
    // Lines with the same goods name and the same PRECKOMENT2 fall into one row: 2 pieces at 10.00
    // and 3 at 5.00 give DAUDZUMS 5 and SUMMA 35.00. The header columns in the grouping are
    // constant for one invoice, so they split nothing further. PRECKOMENT2 must stay first in the
    // ORDER BY, otherwise a provider's rows would be scattered and its block would print in
    // several pieces.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.GNOS PRECE, "
            "O_PRCOUT.ISPAVOUT, SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS) SUMMA, SUM(O_PRCOUT.DAUDZUMS) "
            "DAUDZUMS, O_PRCOUT.PRECKOMENT2, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.TELEFONS, "
            "N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.LIGNO, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
            "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, N_KLIENT.ISBANKA, "
            "N_KLIENT.KONTS FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
            "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
            "N_KLIENT.ISN WHERE O_PAVOUT.ISN = :ISN GROUP BY ") +
        kopejas + QStringLiteral(" ORDER BY O_PRCOUT.PRECKOMENT2, N_KLPREC.GNOS"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"APM_LIDZ", "LIGNO"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("dd.mm.yyyy"));
    veidotJoslas();
}

void TPrRekIepGrupa::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = RekinaVirsraksts(QuickRep1, 90);
    LaukuRindas(t, {
                       {"lbKlientsCap", "Pakalp.saņēmējs:", "DTKlients", "KLIENTS", 0, 16, 159},
                       {"lbAdreseCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 0, 20.5, 159},
                       {"lbTelefonsCap", "Tālrunis", "DTTelefons", "TELEFONS", 0, 25, 159},
                       {"lbRegNrCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 0, 29.5, 60},
                       {"lbPvnKodsCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 95, 29.5, 64},
                   });
    el("DTKlients")->font = b9;
    FirmasLauks(t, "QRLabel49", QStringLiteral("Banka"), 0, 34, 60);
    FirmasLauks(t, "QRLabel50", QStringLiteral("Kods"), 95, 34, 64);
    LaukuRindas(t, {{"lbKontsCap", "Konta Nr.", "DTKonts", "KONTS", 0, 38.5, 159}});
    t->addShape(QStringLiteral("QRShape1"), 0, 44, 190, 0.5, rep::ShapeKind::HLine);
    const std::tuple<const char*, const char*, double, double, double> firma[] = {
        {"QRLabel28", "Pakalp.sniedzējs:", 0, 46, 159},
        {"QRLabel29", "Juridiskā adrese", 0, 50.5, 159},
        {"QRLabel31", "Tālrunis", 0, 55, 159},
        {"QRLabel33", "Reģistrācijas Nr.", 0, 59.5, 60},
        {"QRLabel34", "PVN Nr.", 95, 59.5, 64},
        {"QRLabel35", "Banka", 0, 64, 60},
        {"QRLabel36", "Kods", 95, 64, 64},
        {"QRLabel37", "Konta Nr.", 0, 68.5, 159},
    };
    for (const auto& [nos, cap, x, y, w] : firma)
        FirmasLauks(t, nos, QString::fromUtf8(cap), x, y, w);
    el("QRLabel28")->font = b9;
    ParakstsUnLauks(t, "lbPeriodsCap", QStringLiteral("Pakalpojuma sniegšanas datums:"), "QRLabel2", 0, 75,
                    55, 134);
    // Placeholder: FormasDala replaces it with the service period.
    el("QRLabel2")->caption = QStringLiteral("Termiņš");
    ParakstsUnLauks(t, "lbPamatojumsCap", QStringLiteral("Pamatojums :"), "QRDBText8", 0, 79.5, 55, 134,
                    "LIGNO");
    // The bound LIGNO value arrives here as text, already in the date format set in the
    // constructor, and gets its lead-in words.
    el("QRDBText8")->onPrint = [](QString& v) { v = QStringLiteral("Līgums no ") + v; };
    ParakstsUnLauks(t, "lbApmTerminsCap", QStringLiteral("Apmaksas termiņš"), "DTApmLidz", 0, 84, 55, 60,
                    "APM_LIDZ");

    const Qt::Alignment r = Qt::AlignRight;
    // Price and sum both show SUMMA, because the quantity printed between them is a fixed 1. The
    // two need different names, since the group footer below looks up QRDBTextSumma to find its
    // position. The quantity column has no field; its heading is named so that the label with the
    // 1 can be placed under it.
    Tabula =
        rep::addTable(QuickRep1,
                      {
                          {.caption = "Preču grupa", .field = "PRECE", .width = 70, .stretch = true},
                          {.caption = "Apgrozījums bez PVN", .field = "DAUDZUMS", .width = 32, .align = r},
                          {.caption = "Daudz.", .width = 20, .align = r, .captionName = "lbDaudzCap"},
                          {.caption = "Cena bez PVN",
                           .field = "SUMMA",
                           .width = 32,
                           .align = r,
                           .mask = "0.00",
                           .name = "QRDBTextCena"},
                          {.caption = "Summa bez PVN",
                           .field = "SUMMA",
                           .width = 32,
                           .align = r,
                           .mask = "0.00",
                           .name = "QRDBTextSumma"},
                      },
                      {.headerHeight = 9});
    const rep::Element* daudzCap = el("lbDaudzCap");
    // Takes left and width from the heading, so the 1 stays in its column when the widths above
    // change.
    rep::Element* viens = Tabula.detail->addLabel(QStringLiteral("lbViens"), daudzCap->left, 0.5,
                                                  daudzCap->width, 4, QStringLiteral("1"));
    viens->font = rep::defaultFont(8);
    viens->align = Qt::AlignRight | Qt::AlignTop;

    // one block per provider; its sums start again after its footer
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("bndGrupa"), QStringList{QStringLiteral("PRECKOMENT2")}, 5.5, 6);
    g->header()
        ->addLabel(QStringLiteral("lbSniedzejsCap"), 0, 0.5, 40, 4.5, QStringLiteral("Loģistikas sniedzējs"))
        ->font = b9;
    g->header()
        ->addField(QStringLiteral("DTSniedzejs"), 41, 0.5, 149, 4.5, QStringLiteral("PRECKOMENT2"))
        ->font = b9;
    rep::Band* gb = g->footer();
    gb->name = QStringLiteral("bndGrupasBeigas");
    gb->frame.top = true;
    gb->addLabel(QStringLiteral("lbGrupaKopaCap"), 0, 1, 70, 4.5,
                 QStringLiteral("Kopā loģistikas sniedzējam :"))
        ->font = b9;
    // Each entry holds the name of the footer element, the column to add up and the table value to
    // stand under. SUMMA is totalled under the sum column and not under the price, although both
    // show the same figure.
    for (const auto& [nos, kol, zem] : {std::tuple{"GrupaDaudzums", "DAUDZUMS", "DAUDZUMS"},
                                        std::tuple{"GrupaSumma", "SUMMA", "QRDBTextSumma"}}) {
        // Passing the group ties the sum to it; without it the figure would run on from one
        // provider to the next.
        rep::Sum* sum =
            QuickRep1.addSum(QLatin1String(nos) + QStringLiteral("Sum"), QString::fromLatin1(kol), g);
        // Copies the column's left edge and width, so the table must be built before this loop.
        const rep::Element* v = Tabula.value(QString::fromLatin1(zem));
        rep::Element* e =
            gb->addSum(QString::fromLatin1(nos), v->left, 1, v->width, 4.5, sum, QStringLiteral("0.00"));
        e->font = b9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 36);
    s->frame.top = true;
    KopsummasRinda(s, "lbSummaCap", QStringLiteral("Summa :"), "DTBezPvn", "BEZPVNSUMMA", 1);
    // The caption stays empty here because it depends on the invoice's VAT; FormasDala fills it
    // in.
    KopsummasRinda(s, "lbPVN", QString(), "DTPvn", "PVNSUMMA", 5.5);
    KopsummasRinda(s, "lbKopaCap", QStringLiteral("Summa kopā :"), "DTKopa", "KOPSUMMA", 10);
    SummaVardiemRinda(s, QStringLiteral("Summa vārdiem :"), 16);
    s->addLabel(QStringLiteral("lbIzsniedza"), 0, 26, 90, 4.5,
                QStringLiteral("Izsniedza ____________________________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbSanema"), 100, 26, 90, 4.5,
                QStringLiteral("Saņēma _____________________________"))
        ->font = f9;
}

void TPrRekIepGrupa::FormasDala() {
    el("TitleTXT")->caption = QStringLiteral("Rēķins Nr.") + rinda("PZ_SERIJA").toString() +
                              QLatin1Char(' ') + rinda("NR_PAVADZ").toString();
    el("QRLabel2")->caption = PakalpojumaPeriods(iepGrupaDatums(rinda("DATUMS")));
    // The rate is named when the invoice carries VAT, for example "PVN 21% :" with a default rate
    // of 21. The text shows the default rate, not one worked out from the amounts.
    el("lbPVN")->caption = rinda("PVNSUMMA").toDouble() != 0
                               ? QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral("% :")
                               : QStringLiteral("PVN 0%");
    el("SumLatVal")->caption = SumLat(rinda("KOPSUMMA").toDouble(), QStringLiteral("EUR"), QString());
}
