/*
 * Prints a waybill with firm and customer details, a line table with a percentage change, stored
 * totals and the amount in words. The constructor sets the query, the calculated article field and
 * the display formats, then calls veidotJoslas to create the bands. FormasDala fills the captions
 * that need data: the VAT rate, the number with date and the words. Because it finds elements by
 * name, the names used in veidotJoslas must not change alone. The flag ArOtroArtikulu decides
 * which article the calculated field takes.
 */
#include "documents/izrakstisana/druka/PrPumrikForm.h"

#include "documents/izrakstisana/druka/SaimesJoslas.h"

#include "common/output/Sumlat.h"

#include <cmath>

TPrPumrik::TPrPumrik(db::Connection& db) : TRekinuSaime(db, QStringLiteral("PrPumrik")) {
    // The flag is passed by address, so it has to remain a member that lives as long as the form.
    // Its default of false is already in place when the constructor body runs.
    Sasaistit("ArOtroArtikulu", &ArOtroArtikulu);
    RinduKludasTags = QStringLiteral("TPrPumrik::QuickRep1BeforePrint");
    // PIECENOJ is a signed percentage. Price 10, quantity 3 and PIECENOJ -5 give SUMMA 30,
    // ATL_SUMMA -1.5 and AR_ATL_SUMMA 28.5. A NULL percentage counts as 0, so the line total stays
    // equal to SUMMA instead of becoming NULL.
    ReportSQL.setSelectSql(SaimesSql(QStringLiteral(
        "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, O_PRCOUT.CENA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*COALESCE(O_PRCOUT.PIECENOJ,0)/100 "
        "ATL_SUMMA, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) AR_ATL_SUMMA, "
        "O_PRCOUT.PIECENOJ, "
        "O_PRCOUT.DAUDZUMS, O_PRCOUT.NODOKLIS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.MERVIENIBA, "
        "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.TELEFONS, N_KLIENT.REGNR, "
        "N_KLIENT.PVNKODS, N_KLIENT.FAKSS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, "
        "O_PAVOUT.KOMENTARS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, N_AGENTS.GNOS AGENTS, N_KLIENT.SANEMPERSONA, "
        "O_PAVOUT.ISAPMAKSVEIDS, O_PAVOUT.APMNOTEIKUMI")));
    // The article column binds to this calculated field, not to a database column, so the table
    // needs no change when the other article is wanted. The flag is read whenever a row is
    // calculated, so it has to be set before the rows are opened.
    ReportSQL.addCalcField(QStringLiteral("ShArtikuls"), db::FieldType::Text, 16);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        ds.field(u"ShArtikuls").setValue(ds.field(ArOtroArtikulu ? u"ARTIKULS2" : u"ARTIKULS").asString());
    };
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"AR_ATL_SUMMA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QStringLiteral("#0"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    veidotJoslas();
}

// Called once, from the constructor. Several labels are created empty on purpose here, among them
// TitleTXT and lbPVN, which receive their text in FormasDala.
void TPrPumrik::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 100);
    rep::Element* lpp = t->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 4.5,
                                      rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lpp->align = Qt::AlignRight | Qt::AlignTop;
    lpp->font = rep::defaultFont(8);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 140, 4.5, 50, 4, QString());
    virs->align = Qt::AlignRight | Qt::AlignTop;
    virs->font = rep::defaultFont(7);
    rep::Element* d = t->addLabel(QStringLiteral("QRDBText4"), 0, 10, 190, 5, QString());
    d->align = Qt::AlignHCenter | Qt::AlignTop;
    d->font = b9;
    // Each entry holds element name, caption, x, y and width. Entries that share a y form a pair:
    // the right one at 95 with width 64 reaches 159, the same as a full row from 0.
    const std::tuple<const char*, const char*, double, double, double> firma[] = {
        {"QRLabel28", "Izpildītājs", 0, 17, 159},     {"QRLabel29", "Juridiskā adrese", 0, 21.5, 159},
        {"QRLabel30", "Faktiskā adrese", 0, 26, 159}, {"QRLabel31", "Tālrunis", 0, 30.5, 60},
        {"QRLabel56", "Fakss", 95, 30.5, 64},         {"QRLabel33", "Reģistrācijas Nr.", 0, 35, 60},
        {"QRLabel34", "PVN Nr.", 95, 35, 64},         {"QRLabel35", "Banka", 0, 39.5, 60},
        {"QRLabel36", "Kods", 95, 39.5, 64},          {"QRLabel37", "Konta Nr.", 0, 44, 159},
    };
    for (const auto& [nos, cap, x, y, w] : firma)
        FirmasLauks(t, nos, QString::fromUtf8(cap), x, y, w);
    // The lookup goes by name, so it has to follow the loop that creates the element.
    el("QRLabel28")->font = b9;
    t->addShape(QStringLiteral("QRShape1"), 0, 50, 190, 0.5, rep::ShapeKind::HLine);
    // Each entry names the caption element, its text, the value element, the column, then x, y and
    // width. The column must be an alias or column name from the query in the constructor.
    LaukuRindas(t, {
                       {"lbKlientsCap", "Pasūtītājs", "DTKlients", "KLIENTS", 0, 52, 159},
                       {"lbAdreseCap", "Juridiskā adrese", "DTAdrese", "ADRESE", 0, 56.5, 159},
                       {"lbAdrese2Cap", "Faktiskā adrese", "DTAdrese2", "ADRESE2", 0, 61, 159},
                       {"lbTelefonsCap", "Tālrunis", "DTTelefons", "TELEFONS", 0, 65.5, 60},
                       {"lbFakssCap", "Fakss", "DTFakss", "FAKSS", 95, 65.5, 64},
                       {"lbKontaktCap", "Kontaktpersona", "DTKontaktpersona", "SANEMPERSONA", 0, 70, 159},
                       {"lbRegNrCap", "Reģistrācijas Nr.", "DTRegNr", "REGNR", 0, 74.5, 60},
                       {"lbPvnKodsCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 95, 74.5, 64},
                   });
    el("DTKlients")->font = b9;
    FirmasLauks(t, "QRLabel49", QStringLiteral("Banka"), 0, 79, 60);
    FirmasLauks(t, "QRLabel50", QStringLiteral("Kods"), 95, 79, 64);
    LaukuRindas(t, {{"lbKontsCap", "Konta Nr.", "DTKonts", "KONTS", 0, 83.5, 159}});

    const Qt::Alignment r = Qt::AlignRight;
    // The result is kept in a member, which gives access to its bands and value elements after the
    // layout is done; the rule under each line and the percent sign are set through it.
    Tabula = rep::addTable(QuickRep1,
                           {
                               {.caption = "Artikuls", .field = "ShArtikuls", .width = 20},
                               {.caption = "Nosaukums", .field = "PRECE", .width = 50, .stretch = true},
                               {.caption = "Daudzums", .field = "DAUDZUMS", .width = 16, .align = r},
                               {.caption = "Mērv", .field = "MERVIENIBA", .width = 12},
                               {.caption = "Cena bez PVN", .field = "CENA", .width = 20, .align = r},
                               {.caption = "Summa bez PVN", .field = "SUMMA", .width = 22, .align = r},
                               {.caption = "Atlaide %", .field = "PIECENOJ", .width = 16, .align = r},
                               {.caption = "Summa kopā", .field = "AR_ATL_SUMMA", .width = 26, .align = r},
                           },
                           {});
    Tabula.detail->frame.bottom = true;
    // the percent sign stands behind the value
    Tabula.value(QStringLiteral("PIECENOJ"))->onPrint = [](QString& v) { v += QLatin1Char('%'); };

    // The table options are empty, so the summary band is created here. Its three amounts are
    // stored waybill columns, not sums of the lines, and a change to the line formulas does not
    // alter them.
    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 62);
    s->frame.top = true;
    KopsummasRinda(s, "lbSummaCap", QStringLiteral("Summa :"), "DTBezPvn", "BEZPVNSUMMA", 1);
    KopsummasRinda(s, "lbPVN", QString(), "DTPvn", "PVNSUMMA", 5.5);
    KopsummasRinda(s, "lbKopaCap", QStringLiteral("Summa ar PVN :"), "DTKopa", "KOPSUMMA", 10);
    SummaVardiemRinda(s, QStringLiteral("Summa ar vārdiem :"), 16);
    ParakstsUnLauks(s, "lbApmNoteikCap", QStringLiteral("Apmaksas noteikumi"), "QRLabel32", 0, 21, 35, 154);
    // Left-hand entries belong to the issuer and those from x 100 on to the receiver. An empty
    // text still creates a named label, which keeps the place on the page and can be filled by
    // name.
    const std::tuple<const char*, double, double, const char*> paraksti[] = {
        {"QRLabel15", 0, 29, ""},
        {"lbVardsUzvards1", 20, 33.5, "(vārds, uzvārds)"},
        {"DatVardIzsniedza", 0, 38, ""},
        {"lbParaksts1", 0, 42.5, "Paraksts _____________________________"},
        {"lbZv1", 30, 47, "(z.v.)"},
        {"lbSanema", 100, 29, "Saņēma  ____________________________"},
        {"lbDatums2", 100, 38, "Datums ______________________________"},
        {"lbParaksts2", 100, 42.5, "Paraksts _____________________________"},
        {"lbZv2", 130, 47, "(z.v.)"},
    };
    for (const auto& [nos, x, y, teksts] : paraksti)
        s->addLabel(QString::fromLatin1(nos), x, y, 90, 4.5, QString::fromUtf8(teksts))->font = f9;
}

// The rate is cut, not rounded: 21 gives "PVN 21% :" and 21.5 would give the same. Going through
// an integer also keeps decimals out of the caption.
void TPrPumrik::FormasDala() {
    // the rate's whole part, also on a waybill without VAT
    el("lbPVN")->caption = QStringLiteral("PVN ") +
                           QString::number(static_cast<long long>(std::trunc(DefPvn()))) +
                           QStringLiteral("% :");
    // A NULL date is tested for and leaves just the number and a space, so no date is made out of
    // a missing value. Number 125 of 15.02.2024 gives "125 15.02.2024".
    const db::Value datums = rinda("DATUMS");
    el("TitleTXT")->caption = rinda("NR_PAVADZ").toString() + QLatin1Char(' ') +
                              (datums.isNull() ? QString() : datums.toDateTime().toString(u"dd.MM.yyyy"));
    // The words come from the same KOPSUMMA that DTKopa prints, so figures and words describe one
    // amount.
    el("SumLatVal")->caption = SumLat(rinda("KOPSUMMA").toDouble(), QString(), QString());
}
