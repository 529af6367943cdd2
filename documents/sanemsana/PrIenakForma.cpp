/*
 * Builds the printed incoming waybill: the line query, the shared table, cost block, closing texts
 * and page footer, and the main landscape form TPrIenak_1Rep made from them. Layout comes first
 * and data later: the constructor lays out the bands with empty labels and callbacks, and
 * QuickRep1BeforePrint reads the parameters, opens the rows and fills in the captions. While rows
 * are read, ReportSQLCalcFields supplies the values the query does not select. Header amounts are
 * repeated on each row of the query, so the cost block takes them from the current row. The
 * connection has to outlive the report, because callbacks keep a pointer to it.
 */
#include "documents/sanemsana/PrIenakForma.h"
#include "common/data/DrukasBloks.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/stock/Cenas.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/PrIenakSaime.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Columns.h"

// Puts together the SELECT for one kind of form from column groups, so the forms share one set of
// price formulas. The text ends after the WHERE clause with one parameter, ISN, which leaves room
// for a caller to append ORDER BY.
QString PrIenakRindasSql(PrIenakVeids veids) {
    // which forms read a column: every form, the main form only, all but the one without sale prices
    enum { Visas, Galvena, ArPardosanu, Otra, ArValutu };
    // ATLAIDE is a signed percentage and NODOKLIS the tax percentage. For CENA 10, ATLAIDE -10,
    // NODOKLIS 21 and quantity 2: CENABEZPVN 9, CENAARPVN 10.89, SUMMABEZPVN 18, SUMMAARPVN 21.78
    // and IEPPVNSUMMA 3.78. Sale prices already contain the tax, so it is taken out of them:
    // PARD_CENA 12.10 gives PARDARPVN 24.20 and PARDPVN 24.20 * 21 / 121 = 4.20.
    const struct {
        int kam;
        const char* sql;
    } kolonnas[] = {
        {Visas,
         "O_PAVADZ.DAT_SANEM, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PRECE.ISN, "
         "O_PRECE.ISPAVADZ, O_PRECE.CENA, O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) CENABEZPVN, "
         "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100) CENAARPVN, "
         "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*O_PRECE.DAUDZUMS SUMMABEZPVN, "
         "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/"
         "100)*O_PRECE.DAUDZUMS "
         "SUMMAARPVN, "
         "O_PRECE.DAUDZUMS, O_PRECE.ATLAIDE, O_PRECE.PARD_CENA, "
         "O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS PARDARPVN, "
         "O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS*COALESCE(O_PRECE.NODOKLIS,0)/(100+COALESCE(O_PRECE.NODOKLIS,0)) "
         "PARDPVN, "
         "O_PRECE.NODOKLIS, "
         "O_PRECE.CENA*O_PRECE.DAUDZUMS*COALESCE(O_PRECE.NODOKLIS,0)*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)/100 "
         "IEPPVNSUMMA"},
        {Galvena, "COALESCE(O_PRECE.CENA_PAP2, 0)*O_PRECE.DAUDZUMS SUMMA_PAP2, "
                  "COALESCE(O_PRECE.CENA_PAP3, 0)*O_PRECE.DAUDZUMS SUMMA_PAP3, O_PRECE.CITASIZM_TAJA_SK, "
                  "O_PRECE.ISSERTIF, (SELECT N_SERTIF.GNOS FROM N_SERTIF WHERE N_SERTIF.ISN = "
                  "O_PRECE.ISSERTIF) SERTIFIKATS"},
        {Visas, "N_KLPREC.ARTIKULS, N_KLPREC.NODOKLIS PARD_NODOKLIS, N_KLIENT.ADRESE, N_KLIENT.GNOS KLIENTS, "
                "N_KLIENT.TELEFONS, N_KLIENT.IDKODS, N_KLPREC.MERVIENIBA, N_DEPART.GNOS NODALA, "
                "O_PRECE.VAL_KURSS"},
        {ArPardosanu, "O_PRECE.VALUTA"},
        {Visas, "O_PAVADZ.TRANSP_IZM, O_PAVADZ.TRANSP_18, O_PAVADZ.CITAS_IZM, O_PAVADZ.CITAS_18, "
                "O_PAVADZ.TARA_IZM, O_PAVADZ.TARAS_18, O_PAVADZ.TRANS2_IZM"},
        {ArPardosanu, "O_PAVADZ.TRANS2_VAL"},
        {Visas, "O_PAVADZ.BANK_IZM, O_PAVADZ.MUITAS_IZM, O_PAVADZ.DABAS_RES, O_PAVADZ.CITAS2_IZM"},
        {ArPardosanu, "O_PAVADZ.CITAS3_IZM, O_PAVADZ.CITAS4_IZM, O_PAVADZ.CITAS2_VAL, O_PAVADZ.CITAS3_VAL, "
                      "O_PAVADZ.CITAS4_VAL, O_PAVADZ.AKCIZ_NOD"},
        {Visas, "O_PAVADZ.KOPSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PARDKOPSUMMA, "
                "O_PAVADZ.PARDPVNSUMMA"},
        {Galvena, "N_PRGRUP.GNOS PRGRUPA, O_PAVADZ.CITAS4_DATUMS, O_PAVADZ.CITAS4_NUMURS"},
        {Otra, "N_KLPREC.SKKASTE"},
    };
    QStringList k;
    for (const auto& c : kolonnas) {
        // A group is taken when it is common to all forms or meant for this kind; BezPardCenam
        // therefore gets the Visas groups alone.
        const bool ir = c.kam == Visas || (c.kam == Galvena && veids == PrIenakVeids::Galvena) ||
                        (c.kam == Otra && veids == PrIenakVeids::ArSkaituKaste) ||
                        (c.kam == ArPardosanu && veids != PrIenakVeids::BezPardCenam);
        if (ir) k << QString::fromLatin1(c.sql);
    }
    const bool galvena = veids == PrIenakVeids::Galvena;
    // The joins are inner, so a line is listed only if its client, product and department exist,
    // and on the main form its product group too. The certificate comes from a subselect instead,
    // so a line without one stays in the list with an empty name. N_PRGRUP must be added to FROM
    // and WHERE together, or the rows would multiply.
    return QStringLiteral("SELECT ") + k.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM O_PAVADZ, O_PRECE, N_KLIENT, N_KLPREC, N_DEPART") +
           (galvena ? QStringLiteral(", N_PRGRUP") : QString()) +
           QStringLiteral(" WHERE O_PAVADZ.ISN = O_PRECE.ISPAVADZ AND O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                          "AND O_PRECE.ISPRECE = N_KLPREC.ISN ") +
           (galvena ? QStringLiteral("AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN ") : QString()) +
           QStringLiteral("AND O_PAVADZ.ISNODALA = N_DEPART.ISN AND O_PAVADZ.ISN = :ISN");
}

// Height and font are fixed here so that all texts of the cost block line up.
rep::Element* PrIenakIzmaksuJosla::lbl(const char* name, double x, double y, double w,
                                       const QString& text) const {
    rep::Element* e = band->addLabel(QString::fromLatin1(name), x, y, w, 4.5, text);
    e->font = rep::defaultFont(8);
    return e;
}

// Fields are right-aligned because nearly all of them are amounts; a caller with a text field
// changes the alignment on the returned element.
rep::Element* PrIenakIzmaksuJosla::fld(const char* name, double x, double y, double w,
                                       const char* field) const {
    rep::Element* e = band->addField(QString::fromLatin1(name), x, y, w, 4.5, QString::fromLatin1(field));
    e->font = rep::defaultFont(8);
    e->align = Qt::AlignRight | Qt::AlignTop;
    return e;
}

// Adds the cost block as a child band of the totals band. The left column holds three costs with
// their tax part and a sum, the right column the costs that are part of the cost price. `valutas`
// adds the amount in the cost's own currency, `ceturtaDatums` a date and number under the fourth
// other cost, and `visasCitas` the third and fourth other cost and the excise. The result carries
// the band and the labels to be renamed later.
PrIenakIzmaksuJosla PrIenakIzmaksas(db::Connection& savienojums, rep::Band* kopa,
                                    const std::function<db::Value(const QString&)>& galva, bool valutas,
                                    bool ceturtaDatums, bool visasCitas) {
    db::Connection* sv = &savienojums; // the form's, living as long as its report
    PrIenakIzmaksuJosla iz;
    iz.band = kopa->addChild(QStringLiteral("ChildBand1"), 92);
    rep::Band* Izmaksas = iz.band;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    auto lbl = [&](const char* name, double x, double yy, double w, const QString& text) {
        return iz.lbl(name, x, yy, w, text);
    };
    auto fld = [&](const char* name, double x, double yy, double w, const char* field) {
        return iz.fld(name, x, yy, w, field);
    };
    // `y` runs down the column in steps of 4.8 for elements 4.5 high, and `n` numbers the element
    // names. Three rows starting at 1 put the sum at 15.4.
    double y = 1;
    int n = 1;
    const struct {
        const char *cap, *a, *b;
    } pirmas[] = {{"Transporta izmaksas :", "TRANSP_IZM", "TRANSP_18"},
                  {"Taras izmaksas :", "TARA_IZM", "TARAS_18"},
                  {"Citas izmaksas :", "CITAS_IZM", "CITAS_18"}};
    for (const auto& r : pirmas) {
        lbl(QStringLiteral("QRLabelI%1").arg(n).toLatin1().constData(), 0, y, 40, QString::fromUtf8(r.cap));
        fld(QStringLiteral("QRDBTextI%1a").arg(n).toLatin1().constData(), 41, y, 20, r.a);
        lbl(QStringLiteral("QRLabelI%1p").arg(n).toLatin1().constData(), 62, y, 4, QStringLiteral("+"));
        fld(QStringLiteral("QRDBTextI%1b").arg(n).toLatin1().constData(), 66, y, 20, r.b);
        y += 4.8;
        ++n;
    }
    lbl("QRLabelIKopa", 0, y, 40, QStringLiteral("Kopā"));
    // Added up when printed and not here, since no rows are open while the layout is built.
    // `galva` is copied into the callback, which outlives this function.
    Izmaksas
        ->addExpression(
            QStringLiteral("QRExprIKopa"), 41, y, 20, 4.5,
            [galva] {
                double s = 0;
                for (const char* f :
                     {"TRANSP_IZM", "TRANSP_18", "CITAS_IZM", "CITAS_18", "TARA_IZM", "TARAS_18"})
                    s += galva(QString::fromLatin1(f)).toDouble();
                return QVariant(s);
            },
            QStringLiteral("#0.00"))
        ->align = Qt::AlignRight | Qt::AlignTop;

    // Costs included in the cost price, in a second column.
    const double x2 = 100;
    lbl("QRLabelPasizm", x2, 1, 90, QStringLiteral("Izmaksas, kas ieskaitītas pašizmaksā"))->font = b8;
    // `valuta` is the column with the currency code, or null for a cost that has none; a null
    // keeps the currency label from being made.
    struct Otra {
        const char *labelName, *cap, *field, *valuta;
    };
    const Otra otras[] = {
        {"QRLabelTrans2", "Transporta izmaksas :", "TRANS2_IZM", "TRANS2_VAL"},
        {"QRLabelBank", "Bankas %", "BANK_IZM", nullptr},
        {"QRLabelDabas", "Dabas resursu nod.", "DABAS_RES", nullptr},
        {"QRLabelMuita", "Muitas izmaksas :", "MUITAS_IZM", nullptr},
        {"lbCitas2", "Citas izmaksas :", "CITAS2_IZM", "CITAS2_VAL"},
        {"lbCitas3", "Citas izmaksas :", "CITAS3_IZM", "CITAS3_VAL"},
        {"lbCitas4", "Citas izmaksas :", "CITAS4_IZM", "CITAS4_VAL"},
        {"QRLabelAkciz", "Akcīzes nodoklis", "AKCIZ_NOD", nullptr},
    };
    y = 6;
    for (const Otra& o : otras) {
        const QByteArray vards(o.labelName);
        // Skips before `y` moves on, so a form without these costs has no gaps in the column.
        if (!visasCitas && (vards == "lbCitas3" || vards == "lbCitas4" || vards == "QRLabelAkciz")) continue;
        rep::Element* c = lbl(o.labelName, x2, y, 40, QString::fromUtf8(o.cap));
        fld((QByteArray("QRDBText") + o.field).constData(), x2 + 41, y, 20, o.field);
        if (o.valuta && valutas) {
            rep::Element* v = lbl((QByteArray("shVal") + o.field).constData(), x2 + 63, y, 30, QString());
            // `o` is captured by value because the array is local; its pointers lead to string
            // literals, which stay valid. The rate is looked up for the receiving date of the
            // waybill at the moment of printing.
            v->onPrint = [sv, galva, o](QString& s) {
                s = PrIenakValutasSumma(*sv, galva(QString::fromLatin1(o.field)).toDouble(),
                                        galva(QString::fromLatin1(o.valuta)).toString(),
                                        galva(QStringLiteral("DAT_SANEM")));
            };
        }
        // The three labels are kept because users can name these costs themselves;
        // PrIenakCitasUzraksti fills in the names before each print.
        if (QByteArray(o.labelName) == "lbCitas2") iz.citas[0] = c;
        if (QByteArray(o.labelName) == "lbCitas3") iz.citas[1] = c;
        if (QByteArray(o.labelName) == "lbCitas4") iz.citas[2] = c;
        // Takes one extra step down for the date and number. Their columns are selected for the
        // main form only, so this option belongs with the PrIenakVeids::Galvena query.
        if (QByteArray(o.labelName) == "lbCitas4" && ceturtaDatums) {
            y += 4.8;
            lbl("QRLabelC4Dat", x2 + 5, y, 20, QStringLiteral("Datums :"));
            Izmaksas
                ->addField(QStringLiteral("QRDBTextC4Dat"), x2 + 26, y, 22, 4.5,
                           QStringLiteral("CITAS4_DATUMS"), QStringLiteral("dd.MM.yyyy"))
                ->font = f8;
            lbl("QRLabelC4Nr", x2 + 50, y, 16, QStringLiteral("Numurs :"));
            Izmaksas
                ->addField(QStringLiteral("QRDBTextC4Nr"), x2 + 67, y, 30, 4.5,
                           QStringLiteral("CITAS4_NUMURS"))
                ->font = f8;
        }
        y += 4.8;
    }

    return iz;
}

// Places the two closing texts 5 apart. They are read from the settings while printing, so a
// changed text appears on the next print, and they stretch when they are longer than one line. The
// connection is kept by pointer and must live as long as the report.
void PrIenakBeiguTeksti(db::Connection& c, const PrIenakIzmaksuJosla& iz, double y) {
    db::Connection* sv = &c;
    rep::Element* kajene1 = iz.lbl("QRLabelFoot1", 0, y, 277, QString());
    kajene1->stretch = true;
    kajene1->onPrint = [sv](QString& s) { s = PrIenakIestatijums(*sv, "N_ISI", "ISIPZFOOT1"); };
    rep::Element* kajene2 = iz.lbl("QRLabelFoot2", 0, y + 5, 277, QString());
    kajene2->stretch = true;
    kajene2->onPrint = [sv](QString& s) { s = PrIenakIestatijums(*sv, "N_ISI", "ISIPZFOOT2"); };
}

// Needs a cost block built with `visasCitas`, because all three labels are written to and without
// it the second and third are not set.
void PrIenakCitasUzraksti(db::Connection& c, const PrIenakIzmaksuJosla& iz) {
    const char* lauki[3] = {"ISISANEMCITIZMTXT", "SANEMCITIZMTXT2", "SANEMCITIZMTXT3"};
    for (int i = 0; i < 3; ++i) {
        const QString s = PrIenakIestatijums(c, "N_ISI2", lauki[i]);
        // The standard caption is written back as well, so a name that has been cleared since the
        // last print does not linger.
        iz.citas[i]->caption = s.isEmpty() ? QStringLiteral("Citas izmaksas :") : s;
    }
}

// Gives the text printed beside a cost: 50 with currency USD at a rate of 0.5 becomes "USD=100".
// The result is empty for a zero amount, a blank currency, or a rate of 0 or 1, so the label then
// prints nothing.
QString PrIenakValutasSumma(db::Connection& c, double summa, const QString& valuta, const db::Value& datums) {
    const QString kods = valuta.trimmed();
    if (summa == 0 || kods.isEmpty()) return QString();
    const double kurss = ValutasKurss(c, kods, PrIenakDatums(datums));
    if (kurss == 0 || kurss == 1) return QString();
    return kods + QLatin1Char('=') + core::shortestText(summa / kurss);
}

// Fills the calculated currency fields of one row and, if asked, the markup. It needs CENABEZPVN,
// SUMMABEZPVN and VAL_KURSS in the row, and PARD_CENA and NODOKLIS too when `piecenojums` is set.
void PrIenakValutasLauki(db::DataSet& ds, bool piecenojums) {
    const double kurss = ds.field(u"VAL_KURSS").asDouble();
    const double cena = ds.field(u"CENABEZPVN").asDouble();
    // With a rate of 0 or 1 both currency fields stay unset: the first would divide by zero and
    // the second would only repeat the base amounts.
    if (kurss != 1 && kurss != 0) {
        ds.field(u"CenaValuta").setValue(cena / kurss);
        ds.field(u"SummaValuta").setValue(ds.field(u"SUMMABEZPVN").asDouble() / kurss);
    }
    if (!piecenojums) return;
    const double nodoklis = ds.field(u"NODOKLIS").asDouble();
    // The markup compares the sale price with the purchase price including tax. For a net price of
    // 10, tax 21 and a sale price of 15.73 it is 1573 / 12.1 - 100 = 30 percent. A net price of 0
    // or less gives 0, which avoids dividing by zero.
    ds.field(u"Piecenojums")
        .setValue(cena > 0 ? ds.field(u"PARD_CENA").asDouble() * 100 / (cena * (1 + nodoklis / 100)) - 100
                           : 0.0);
}

// Line amounts are shown with three decimals, header amounts with two and the exchange rate with
// six. The list serves several forms and names fields that a single form may lack, such as
// Daudzums2 on the main one.
void PrIenakFormati(db::DataSet& ds) {
    for (const char* f : {"CENA", "CENABEZPVN", "CENAARPVN", "SUMMABEZPVN", "SUMMAARPVN", "DAUDZUMS",
                          "PARD_CENA", "PARDARPVN", "PARDPVN", "IEPPVNSUMMA", "SUMMA_PAP2", "SUMMA_PAP3",
                          "CITASIZM_TAJA_SK", "CenaValuta", "SummaValuta", "Piecenojums", "Daudzums2"})
        ds.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f :
         {"TRANSP_IZM", "TRANSP_18", "CITAS_IZM", "CITAS_18", "TARA_IZM", "TARAS_18", "TRANS2_IZM",
          "BANK_IZM", "MUITAS_IZM", "DABAS_RES", "CITAS2_IZM", "CITAS3_IZM", "CITAS4_IZM", "AKCIZ_NOD",
          "KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "PARDKOPSUMMA", "PARDPVNSUMMA"})
        ds.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    ds.setDisplayFormat(u"VAL_KURSS", QStringLiteral("#0.000000"));
}

// Only the left positions are scaled; widths stay as they are so the texts still fit. At a width
// of 190 the waybill number label moves from 180 to about 123.5.
void PrIenakKajene(rep::Report& r, double platums) {
    const double k = platums / 277; // the places of the landscape form, narrowed
    const QFont f8 = rep::defaultFont(8);
    rep::Band* kajene = r.addBand(rep::BandKind::PageFooter, QStringLiteral("QRBand5"), 6);
    kajene->frame.top = true;
    kajene
        ->addSysData(QStringLiteral("QRSysData1"), 0 * k, 1, 30, 4, rep::SysDataKind::PageNumber,
                     QStringLiteral("Lappuse : "))
        ->font = f8;
    kajene
        ->addSysData(QStringLiteral("QRSysData2"), 32 * k, 1, 45, 4, rep::SysDataKind::Date,
                     QStringLiteral("Drukāts : "))
        ->font = f8;
    kajene->addLabel(QStringLiteral("QRLabelF1"), 100 * k, 1, 35, 4, QStringLiteral("Saņemšanas datums :"))
        ->font = f8;
    kajene->addField(QStringLiteral("QRDBTextF1"), 136 * k, 1, 25, 4, QStringLiteral("DAT_SANEM"))->font = f8;
    kajene->addLabel(QStringLiteral("QRLabelF2"), 180 * k, 1, 30, 4, QStringLiteral("Pavadzīmes Nr :"))
        ->font = f8;
    kajene->addField(QStringLiteral("QRDBTextF2"), 211 * k, 1, 40, 4, QStringLiteral("NR_PAVADZ"))->font = f8;
}

// Builds the column table of a form. The element names given here are part of the contract:
// veidotJoslas finds columns by them to place the totals, so a renamed column has to be renamed
// there too. The main form's columns add up to 248 of the 277 available.
rep::Table PrIenakTabula(rep::Report& r, PrIenakVeids veids) {
    // Makes a right-aligned number column; text columns are written out in full below.
    auto sk = [](const char* caption, const char* field, double width, const char* name) {
        return rep::Column{.caption = QString::fromUtf8(caption),
                           .field = QString::fromLatin1(field),
                           .width = width,
                           .align = Qt::AlignRight,
                           .name = QString::fromLatin1(name)};
    };
    const bool galvena = veids == PrIenakVeids::Galvena;
    std::vector<rep::Column> k{
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 20, .name = "DTArtikuls"},
        {.caption = "Zovade nosaukums",
         .field = galvena ? QStringLiteral("ShPrecNos") : QStringLiteral("PRECE"),
         .width = 48,
         .name = "DTNosaukums",
         .captionName = "lbNosaukums",
         .stretch = true},
        {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10, .name = "DTMervieniba"},
        sk("Daudz.", "DAUDZUMS", 14, "DTDaudzums"),
        sk("Vien.cena bez PVN", "CENABEZPVN", 14, "DTCenaBezPVN"),
        sk("Vien.cena ar PVN", "CENAARPVN", 14, "DTCenaArPVN"),
        sk("Summa bez PVN", "SUMMABEZPVN", 15, "DTSummaBezPVN"),
        sk("Summa ar PVN", "SUMMAARPVN", 15, "DTSummaArPVN"),
        sk("Tajā sk. PVN", "IEPPVNSUMMA", 14, "DTIepPVN"),
    };
    // These columns read sale values and the markup, which a form without sale prices does not
    // print.
    if (veids != PrIenakVeids::BezPardCenam) {
        k.push_back(sk("Pārd.cena ar PVN", "PARD_CENA", 14, "DTPardCena"));
        k.push_back(sk("Pārd.summa ar PVN", "PARDARPVN", 15, "DTPardSumma"));
        k.push_back(sk("PVN no pārd.c.", "PARDPVN", 14, "DTPardPVN"));
        k.push_back(sk("Piec. %", "Piecenojums", 12, "DTPiecenojums"));
    }
    // The pieces-per-box column takes the place of the two currency columns, so a form has one or
    // the other.
    if (veids == PrIenakVeids::ArSkaituKaste) {
        k.push_back(sk("Daudz / SkKastē", "Daudzums2", 15, "DTDaudzums2"));
    } else {
        k.push_back(sk("Cena valūtā", "CenaValuta", 14, "DTCenaValuta"));
        k.push_back(sk("Summa valūtā", "SummaValuta", 15, "DTSummaValuta"));
    }
    const rep::Table t = rep::addTable(
        r, k, {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3"), .headerHeight = 9},
        {.captionHeight = 7});
    // Lets long captions wrap to more lines; a column may have no caption element, hence the test.
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    return t;
}

void BloketSanemsanuPecDrukas(db::Connection& c, const Lietotajs& l, int pavadzime) {
    // no user is exempt; the lock is written on the shared transaction (a savepoint of a caller's save)
    BloketIzdrukato(c, l, pavadzime,
                    {.veids = RakstitajaVeids::Sanemsana,
                     .iznemums = DrukasIznemums::Neviens,
                     .savaTransakcija = false,
                     .atteiktBezTiesibam = true});
}

// Prepares everything that does not depend on a waybill. The calculated fields and their callback
// are set up before the rows are opened, and veidotJoslas comes last because its bands refer to
// those fields by name.
TPrIenak_1Rep::TPrIenak_1Rep(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrIenak_1Rep"), QStringLiteral("IENĀKOŠĀ PAVADZĪME")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    // A waybill without lines still prints, which is why `galva` has to cope with an empty row
    // set.
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    // The size of 200 matches the cut made in ReportSQLCalcFields.
    ReportSQL.addCalcField(QStringLiteral("ShPrecNos"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("CenaValuta"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SummaValuta"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Piecenojums"), db::FieldType::Real);
    PrIenakFormati(ReportSQL);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    BloketPecDrukas = [this] {
        // the lock closes the waybill's lines to change: a print by a user who may not change them
        // leaves the waybill as it was
        const Lietotajs l = FormasLietotajs(*this);
        if (VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Labot))
            BloketSanemsanuPecDrukas(Savienojums(), l, PavadzIsn);
    };
    veidotJoslas();
}

// Lays out the bands from top to bottom. The table has to exist before the totals, since each
// total copies its place and width from the column above it, and the cost block hangs on the
// totals band.
void TPrIenak_1Rep::veidotJoslas() {
    using rep::BandKind;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);

    Virsraksts = PrIenakGalva(QuickRep1, 277, &QRLabelTitle);
    double y = 0;

    const rep::Table t = PrIenakTabula(QuickRep1, PrIenakVeids::Galvena);
    // Both elements are kept because they change per print: the caption with the chosen options,
    // the value with the character set.
    DTNosaukums = t.value(QStringLiteral("DTNosaukums"));
    lbNosaukums = t.column(QStringLiteral("DTNosaukums")).caption;

    // Totals under the columns they sum.
    rep::Band* kopa = QuickRep1.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 12);
    kopa->frame.top = true;
    kopa->addLabel(QStringLiteral("QRLabelKopa"), 0, 1, 20, 4.5, QStringLiteral("Kopā"))->font = b8;
    auto zem = [&](const char* kolonna) { return t.value(QString::fromLatin1(kolonna)); };
    // Adds a running sum and prints it under the named column. The sum is returned so that an
    // expression can use it again, as the total without extra costs does.
    auto summa = [&](const char* name, const char* field, const char* kolonna) {
        rep::Sum* s = QuickRep1.addSum(QString::fromLatin1(name), QString::fromLatin1(field));
        const rep::Element* k = zem(kolonna);
        rep::Element* e =
            kopa->addSum(QString::fromLatin1(name), k->left, 1, k->width, 4.5, s, QStringLiteral("#0.000"));
        e->font = b8;
        e->align = Qt::AlignRight | Qt::AlignTop;
        return s;
    };
    summa("QRExprDaudz", "DAUDZUMS", "DTDaudzums");
    rep::Sum* bezPvn = summa("QRExprBezPVN", "SUMMABEZPVN", "DTSummaBezPVN");
    summa("QRExprArPVN", "SUMMAARPVN", "DTSummaArPVN");
    summa("QRExprValuta", "SummaValuta", "DTSummaValuta");
    // Prints a total stored on the waybill header, in contrast to `summa`, which adds up the
    // printed lines.
    auto galvasLauks = [&](const char* name, const char* field, const char* kolonna) {
        const rep::Element* k = zem(kolonna);
        rep::Element* e =
            kopa->addField(QString::fromLatin1(name), k->left, 1, k->width, 4.5, QString::fromLatin1(field));
        e->font = b8;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    galvasLauks("QRDBTextPVN", "PVNSUMMA", "DTIepPVN");
    galvasLauks("QRDBTextPardKop", "PARDKOPSUMMA", "DTPardSumma");
    galvasLauks("QRDBTextPardPVN", "PARDPVNSUMMA", "DTPardPVN");
    // This sum has no element of its own; it only feeds the expression below.
    rep::Sum* citas = QuickRep1.addSum(QStringLiteral("QRExprCitas"), QStringLiteral("CITASIZM_TAJA_SK"));
    kopa->addLabel(QStringLiteral("QRLabelBezPiesk"), 0, 6.5, 40, 4.5,
                   QStringLiteral("Summa bez piesk.izm :"))
        ->font = f8;
    // Net total minus the extra costs already contained in the prices. The callback holds the two
    // sum objects and reads them when the band is printed, after all lines have been counted.
    kopa->addExpression(
            QStringLiteral("QRExprBezPiesk"), 41, 6.5, 25, 4.5,
            [bezPvn, citas] { return QVariant(bezPvn->value() - citas->value()); }, QStringLiteral("#0.000"))
        ->font = b8;

    // Costs of the last row, the VAT lines and the closing texts.
    m_iz = PrIenakIzmaksas(
        Savienojums(), kopa, [this](const QString& f) { return galva(f); }, true, true);
    // The block is kept in a member because QuickRep1BeforePrint needs its labels again to name
    // the other costs.
    const PrIenakIzmaksuJosla& iz = m_iz;
    Izmaksas = iz.band;
    lbCitas2 = iz.citas[0], lbCitas3 = iz.citas[1], lbCitas4 = iz.citas[2];
    auto lbl = [&](const char* name, double x, double yy, double w, const QString& text) {
        return iz.lbl(name, x, yy, w, text);
    };
    auto fld = [&](const char* name, double x, double yy, double w, const char* field) {
        return iz.fld(name, x, yy, w, field);
    };
    // Starts below the left cost column, whose sum stands at 15.4 and ends at 19.9.
    y = 22;
    lbl("QRLabelKurss", 0, y, 40, QStringLiteral("Valūtas kurss :"));
    fld("QRDBTextKurss", 41, y, 25, "VAL_KURSS");
    y += 4.8;
    lbl("QRLabelValuta", 0, y, 40, QStringLiteral("Valūta :"));
    // The currency code is text, so the right alignment set by `fld` is changed to left.
    fld("QRDBTextValuta", 41, y, 25, "VALUTA")->align = Qt::AlignLeft | Qt::AlignTop;
    y += 4.8;
    lbl("QRLabelPap", 0, y, 40, QStringLiteral("Summas papildus cenās :"));
    rep::Sum* pap2 = QuickRep1.addSum(QStringLiteral("QRExprPap2"), QStringLiteral("SUMMA_PAP2"));
    rep::Sum* pap3 = QuickRep1.addSum(QStringLiteral("QRExprPap3"), QStringLiteral("SUMMA_PAP3"));
    Izmaksas->addSum(QStringLiteral("QRExprPap2"), 41, y, 20, 4.5, pap2, QStringLiteral("#0.00"))->font = f8;
    Izmaksas->addSum(QStringLiteral("QRExprPap3"), 63, y, 20, 4.5, pap3, QStringLiteral("#0.00"))->font = f8;
    y += 4.8;
    lbl("QRLabelQuivo", 0, y, 50, QStringLiteral("QUIVO (pap.3.cenās) ar transp.:"));
    // Adds the waybill's transport cost to the third-price sum. The cost is a header value
    // repeated on each row, so it is taken once from the current row and not summed.
    Izmaksas
        ->addExpression(
            QStringLiteral("QRExprQuivo"), 51, y, 20, 4.5,
            [this, pap3] { return QVariant(pap3->value() + galva(QStringLiteral("TRANSP_IZM")).toDouble()); },
            QStringLiteral("#0.00"))
        ->font = f8;
    // The right column is the longer one: it starts at 6 and takes nine steps of 4.8, eight costs
    // and the date line, which ends at 49.2. Another cost row there would run into this place.
    y = 50; // below both cost columns
    lbl("QRLabelLikmes", 0, y, 40, QStringLiteral("PVN likmes :"))->font = b8;
    // The three tax lines stay empty here; QuickRep1BeforePrint sets their text and turns them on
    // or off for each waybill.
    lbSumma21 = lbl("lbSumma21", 41, y, 120, QString());
    lbSummaR8 = lbl("lbSummaR8", 41, y + 4.8, 120, QString());
    lbSummaR9 = lbl("lbSummaR9", 41, y + 9.6, 120, QString());
    // Puts the closing texts at 66 and 71, below the last tax line at 59.6 and inside the band
    // height of 92.
    PrIenakBeiguTeksti(Savienojums(), iz, y + 16);

    PrIenakKajene(QuickRep1, 277);
}

// Reads a waybill value from the current row, since each row carries the same header columns.
// Without an open, non-empty row set it returns an empty value, so the callbacks also work on a
// waybill without lines.
db::Value TPrIenak_1Rep::galva(const QString& field) const {
    if (!ReportSQL.active() || ReportSQL.isEmpty() || ReportSQL.row() < 0) return db::Value();
    return ReportSQL.value(ReportSQL.row(), field);
}

// Prepares one print in a fixed order: parameters, opening the rows, then captions that read from
// the rows. The options must be known before the rows are opened, because the calculated name
// field looks at both flags.
void TPrIenak_1Rep::QuickRep1BeforePrint() {
    // A parameter that was not given leaves the member as it was, so values set directly on the
    // form keep working; the next three follow the same rule.
    if (Parametrs(QStringLiteral("PavadzIsn")).isValid())
        PavadzIsn = Parametrs(QStringLiteral("PavadzIsn")).toInt();
    if (Parametrs(QStringLiteral("RindKartiba")).isValid())
        RindKartiba = Parametrs(QStringLiteral("RindKartiba")).toString();
    if (Parametrs(QStringLiteral("RaditGrupu")).isValid())
        RaditGrupu = Parametrs(QStringLiteral("RaditGrupu")).toBool();
    if (Parametrs(QStringLiteral("RaditSertifikatu")).isValid())
        RaditSertifikatu = Parametrs(QStringLiteral("RaditSertifikatu")).toBool();
    // The caption lists its parts in the same order in which ReportSQLCalcFields joins them into
    // the name.
    QString nosaukums = QStringLiteral("Zovade nosaukums");
    if (RaditGrupu) nosaukums += QStringLiteral(" / Zovade grupa");
    if (RaditSertifikatu) nosaukums += QStringLiteral(" / Sertifikāts");
    lbNosaukums->caption = nosaukums;

    // The order text reaches the statement only through the lines' column check; a statement the
    // database still refuses is opened without it.
    const QString kartiba = RindKartiba.trimmed();
    bool atverts = false;
    if (!kartiba.isEmpty()) {
        ReportSQL.close();
        ReportSQL.setSelectSql(PrIenakRindasSql(PrIenakVeids::Galvena) + QStringLiteral(" ORDER BY ") +
                               RindasKartibasSql(kartiba));
        // A refused order text costs only the sorting: the error is swallowed, the half-opened set
        // is closed, and the block below opens the plain statement. An error from that second
        // attempt is passed on to the caller.
        try {
            AtvertRindas(QStringLiteral("ISN"), PavadzIsn);
            atverts = true;
        } catch (const core::Error&) {
            ReportSQL.close();
        }
    }
    if (!atverts) {
        ReportSQL.close();
        ReportSQL.setSelectSql(PrIenakRindasSql(PrIenakVeids::Galvena));
        AtvertRindas(QStringLiteral("ISN"), PavadzIsn);
    }
    // Runs to the end and back, which leaves the first row current for the title and the other
    // header values.
    ReportSQL.last();
    ReportSQL.first();

    // Must follow the opening of the rows, because `galva` would return empty values before it.
    QRLabelTitle->caption =
        PrIenakVirsraksts(QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr. "), galva(QStringLiteral("NR_PAVADZ")),
                          galva(QStringLiteral("DAT_SANEM")));
    DTNosaukums->charset = IrKrievuFonts(Savienojums());

    // VAT lines per reverse-charge kind: printed only for a kind with a net sum.
    db::Query q(
        Savienojums(),
        QStringLiteral(
            "SELECT SUM(O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*O_PRECE.DAUDZUMS) SUMMABEZPVN, "
            "SUM(O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/"
            "100)*O_PRECE.DAUDZUMS*COALESCE(O_PRECE.NODOKLIS,0)/100) "
            "PVNSUMMA FROM O_PRECE, N_KLPREC WHERE O_PRECE.ISPRECE = N_KLPREC.ISN AND "
            "O_PRECE.ISPAVADZ = :ISPAVADZ AND COALESCE(N_KLPREC.PVN_REVERSS, 0) = :PVN_REVERSS"),
        &Savienojums().shared());
    // Pairs each PVN_REVERSS value with its label and text. A product whose PVN_REVERSS is NULL
    // counts as 0 in the query and falls into the ordinary tax line.
    const struct {
        int veids;
        rep::Element* label;
        const char* prefikss;
    } pvnRindas[] = {{0, lbSumma21, "Ar PVN zovade summa "},
                     {8, lbSummaR8, "Ar R8 zovade summa "},
                     {9, lbSummaR9, "Ar R9 zovade summa "}};
    for (const auto& r : pvnRindas) {
        // The query is prepared once and run three times; it is closed at the end of each pass so
        // the next values can be bound.
        q.setParam(u"ISPAVADZ", PavadzIsn);
        q.setParam(u"PVN_REVERSS", r.veids);
        q.open();
        const double bez = q.eof() ? 0.0 : q.field(u"SUMMABEZPVN").asDouble();
        const double pvn = q.eof() ? 0.0 : q.field(u"PVNSUMMA").asDouble();
        q.close();
        // Set anew on each print in both directions, so a line hidden for one waybill returns for
        // the next. A net sum of 100 with tax 21 prints "Ar PVN zovade summa 100.00 PVN 21.00".
        r.label->enabled = bez != 0;
        r.label->caption = r.label->enabled
                               ? QString::fromUtf8(r.prefikss) + core::formatFloat(u"0.00", bez) +
                                     QStringLiteral(" PVN ") + core::formatFloat(u"0.00", pvn)
                               : QString();
    }

    PrIenakCitasUzraksti(Savienojums(), m_iz);
}

// Runs for each row as it is read. PRGRUPA and SERTIFIKATS exist only in the main form's query, so
// this handler cannot be used with the other kinds.
void TPrIenak_1Rep::ReportSQLCalcFields(db::DataSet& ds) {
    PrIenakValutasLauki(ds, true);
    QString nos = ds.field(u"PRECE").asString();
    // Group first, then certificate: product "Sula" of group "Dzērieni" with certificate "S-12"
    // becomes "Sula / Dzērieni / S-12". With an option on, the separator is added even if the
    // value is empty.
    if (RaditGrupu) nos += QStringLiteral(" / ") + ds.field(u"PRGRUPA").asString();
    if (RaditSertifikatu) nos += QStringLiteral(" / ") + ds.field(u"SERTIFIKATS").asString();
    // Cut to the 200 characters the calculated field was declared with.
    ds.field(u"ShPrecNos").setValue(nos.left(200));
}
