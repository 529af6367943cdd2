/*
 * Prints the standard invoice and is the base for its variants. The constructor sets the query and
 * its calculated fields and has veidotJoslas build the bands, so a derived constructor finds a
 * complete layout to change with IsaGalva, RaditKolonnas and Slept. For a print,
 * QuickRep1BeforePrint opens the rows of the waybill, sets captions and fields from the settings
 * and the run flags, and calls FormasDala at the end. A derived form must repeat there whatever
 * this method sets anew, because changes made to those properties in its constructor do not last.
 */
#include "documents/izrakstisana/druka/PrRekinsForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/Sumlat.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

// A null and the database's zero date both become an invalid QDate, so the printing code has one
// case of a missing date to deal with.
QDate rekDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

TPrRekinsForm::TPrRekinsForm(db::Connection& db) : TPrRekinsForm(db, QStringLiteral("PrRekinsForm")) {}

// The derived forms come in here with their own name; the layout and the query are the same for
// them.
TPrRekinsForm::TPrRekinsForm(db::Connection& db, const QString& name)
    : TIzrDrukasForma(db, name, QStringLiteral("RĒĶINS")) {
    // The three flags are handed over by address and may be set after construction. They are
    // therefore read while printing, not here.
    Sasaistit("BezRekvizitiem", &BezRekvizitiem);
    Sasaistit("ArElDokPazinojumu", &ArElDokPazinojumu);
    Sasaistit("CenasBezPVN", &CenasBezPVN);
    // Both are filled by ReportSQLCalcFields. The 250 characters of PreceunSertif match the cut
    // made there, so the two must be changed together.
    ReportSQL.addCalcField(QStringLiteral("SerijaNumurs"), db::FieldType::Text, 30);
    ReportSQL.addCalcField(QStringLiteral("PreceunSertif"), db::FieldType::Text, 250);
    for (const char* f : {"CENA", "SUMMA", "CENABEZPVN", "SUMMABEZPVN", "DAUDZUMS", "PARDCENA1"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"APM_LIDZ", QStringLiteral("dd.mm.yyyy"));
    ReportSQL.setDisplayFormat(u"DAT_ATKR", QStringLiteral("dd.mm.yyyy"));
    // Each line carries its price and sum with and without VAT, so CenasBezPVN can be served by
    // switching fields. With CENA 10, DAUDZUMS 2, NODOKLIS 21, PIECENOJ -10 and PARDCENA1 12 a row
    // gives CENA 10.89, SUMMA 21.78, CENABEZPVN 9, SUMMABEZPVN 18, SUMMABEZATL 20 and ATL_SUMMA 24
    // - 21.78 = 2.22. SUMMABEZATL and ATL_SUMMA are not columns of the table: the derived forms
    // add them up for their discount lines. COALESCE makes an empty rate or discount count as 0.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.GNOS PRECE, "
        "O_PRCOUT.ISPAVOUT, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) CENA, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
        "100)*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) "
        "SUMMA, "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) CENABEZPVN, "
        "O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) SUMMABEZPVN, "
        "O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PRCOUT.PRECKOMENT, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, "
        "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.PASTINDEKS, N_KLIENT.REGNR, "
        "N_KLIENT.PVNKODS, N_KLIENT.KONTS, N_KLIENT.ISBANKA, N_KLIENT.IZRKOMENTPIENOS, O_PAVOUT.KOPSUMMA, "
        "O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, O_PAVOUT.DAT_ATKR, "
        "O_PAVOUT.BANK_NR, O_PAVOUT.ISNODALA, O_PAVOUT.NERADITPVN, O_PAVOUT.ISKLIENT, N_BANKA.GNOS BANKA, "
        "N_BANKA.KODS BANKA_KODS, O_PAVOUT.CITAS_IZM, N_KLPREC.PARDCENA1, O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS "
        "SUMMABEZATL, N_KLPREC.PARDCENA1*O_PRCOUT.DAUDZUMS - "
        "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
        "100)*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100) "
        "ATL_SUMMA "
        "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
        "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
        // a buyer without a bank still gets its invoice
        "LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = N_BANKA.ISN "
        "WHERE O_PAVOUT.ISN = :ISN ORDER BY O_PRCOUT.ISN"));
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    QuickRep1.lastPageFooter = true;
    // Comes last in the constructor, and derived constructors rely on the bands and the table
    // being there when they start.
    veidotJoslas();
}

void TPrRekinsForm::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont i9 = f9;
    i9.setItalic(true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* title = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 20);
    title->frame.bottom = true;
    QFont virsFonts = rep::defaultFont(16, true);
    virsFonts.setFamily(QStringLiteral("DejaVu Serif"));
    rep::Element* virs = title->addLabel(QStringLiteral("TitleTXT"), 0, 0, 120, 8, QString());
    virs->font = virsFonts;
    // IsaGalva replaces this callback, so a form with the short heading does not print the number
    // here.
    virs->onPrint = [this](QString& v) {
        v = QStringLiteral("RĒĶINS : ") + rinda("SerijaNumurs").toString();
    };
    title->addLabel(QStringLiteral("lbDatumsCap"), 0, 11, 20, 5, QStringLiteral("Datums :"))->font = f9;
    rep::Element* datums = title->addLabel(QStringLiteral("QRDBText4"), 20, 11, 80, 5, QString());
    datums->font = i9;
    datums->onPrint = [this](QString& v) { v = DatumsVardiem(rekDatums(rinda("DATUMS"))); };
    title->addLabel(QStringLiteral("lbTermins"), 110, 11, 50, 5, QStringLiteral("Rēķina apmaksas termiņš"))
        ->font = b9;
    title->addField(QStringLiteral("QRDBText5"), 160, 11, 30, 5, QStringLiteral("APM_LIDZ"))->font = b9;
    // Built switched off, because the title already carries the number. IsaGalva turns the pair on
    // when it reduces the title to the bare word.
    rep::Element* nrCap =
        title->addLabel(QStringLiteral("lbNrCap"), 0, 15.5, 25, 4.5, QStringLiteral("RĒĶINA Nr.:"));
    nrCap->font = i9;
    nrCap->enabled = false;
    rep::Element* nr =
        title->addField(QStringLiteral("DTNumurs"), 25, 15.5, 60, 4.5, QStringLiteral("NR_PAVADZ"));
    nr->font = i9;
    nr->enabled = false;

    // The supplier's values have no field: QuickRep1BeforePrint writes them as captions, from the
    // firm or from a department. The value is returned so that a call can set its font.
    auto rekv = [&](rep::Band* b, const char* cap, const char* capText, const char* name, double x, double y,
                    double w) {
        rep::Element* v = ParakstsUnLauks(b, cap, QString::fromUtf8(capText), name, x, y, 24, w);
        v->stretch = true;
        return v;
    };
    rep::Band* nos = title->addChild(QStringLiteral("bndNosutitRekviziti"), 24);
    rekv(nos, "lbNosutCap", "Piegādātājs :", "NosutGNOS1", 0, 1, 165)->font = rep::defaultFont(10, true);
    rekv(nos, "lbNosutJurCap", "Jurid.adrese:", "NosutJuridAdrese1", 0, 6, 85);
    rekv(nos, "lbNosutPvnCap", "PVN Nr.", "NosutNodMaksKods1", 110, 6, 55);
    rekv(nos, "lbNosutIzsnCap", "Izsn.adrese:", "NosutTirdzAdrese1", 0, 10.5, 85);
    rekv(nos, "lbNosutRegCap", "Reģ.Nr.", "NosutRegNr1", 110, 10.5, 55);
    rekv(nos, "lbNosutBankaCap", "Banka :", "NosutBanka1", 0, 15, 85);
    rekv(nos, "lbNosutKodsCap", "Kods:", "NosutBankaKods1", 110, 15, 55);
    rekv(nos, "lbNosutKontsCap", "Konts :", "NosutKonts1", 110, 19.5, 55);

    // A band of its own, so the supplier's details can be switched off without touching the
    // buyer's.
    rep::Band* san = nos->addChild(QStringLiteral("bndSanemejs"), 26);
    auto lauks = [&](const char* cap, const char* capText, const char* name, const char* field, double x,
                     double y, double w) {
        rep::Element* v = ParakstsUnLauks(san, cap, QString::fromUtf8(capText), name, x, y, 24, w, field);
        v->stretch = true;
        return v;
    };
    lauks("lbSanCap", "Saņēmējs :", "DTKlients", "KLIENTS", 0, 1, 165)->font = b9;
    lauks("lbSanJurCap", "Jurid.adrese:", "DTAdrese", "ADRESE", 0, 6, 85);
    lauks("lbSanPvnCap", "PVN Nr.", "DTPvnKods", "PVNKODS", 110, 6, 55);
    lauks("lbSanAdrCap", "Saņem.adr.:", "DTAdrese2", "ADRESE2", 0, 10.5, 85);
    lauks("lbSanRegCap", "Reģ.Nr.", "DTRegNr", "REGNR", 110, 10.5, 55);
    lauks("lbSanBankaCap", "Banka :", "DTBanka", "BANKA", 0, 15, 85);
    lauks("lbSanKodsCap", "Kods:", "DTBankasKods", "BANKA_KODS", 110, 15, 55);
    // The caption is too long for the usual 24 mm. The value is moved to 55 mm and the next line
    // widens the caption to 54 mm, which keeps them from overlapping.
    lauks("lbSanDatCap", "Pakalpojuma sniegšanas datums :", "DTDatAtkr", "DAT_ATKR", 0, 19.5, 60)->left = 55;
    san->element(QStringLiteral("lbSanDatCap"))->width = 54;
    lauks("lbSanKontsCap", "Konts :", "DTKonts", "KONTS", 110, 19.5, 55);

    // The names are what the rest of the code holds on to: RaditKolonnas picks columns by the name
    // of the value, and QuickRep1BeforePrint changes shCena, shSumma and the named headings. A
    // renamed column silently drops out of a derived form's list.
    Tabula =
        rep::addTable(QuickRep1,
                      {
                          {.caption = "Artikuls", .field = "ARTIKULS", .width = 25, .name = "DTArtikuls"},
                          {.caption = "Zovade nosaukums",
                           .field = "PreceunSertif",
                           .width = 75,
                           .name = "DTNosaukums",
                           .captionName = "HDNosaukums",
                           .stretch = true},
                          {.caption = "Mērvien.", .field = "MERVIENIBA", .width = 15, .name = "DTMervieniba"},
                          {.caption = "Cena ar atl, ar PVN EUR",
                           .field = "CENA",
                           .width = 25,
                           .align = Qt::AlignRight,
                           .name = "shCena",
                           .captionName = "QRLabel9"},
                          {.caption = "Skaits",
                           .field = "DAUDZUMS",
                           .width = 20,
                           .align = Qt::AlignRight,
                           .name = "DTDaudzums"},
                          {.caption = "Kopā ar PVN EUR",
                           .field = "SUMMA",
                           .width = 25,
                           .align = Qt::AlignRight,
                           .name = "shSumma",
                           .captionName = "QRLabel14"},
                          {.caption = "Cena ar PVN",
                           .field = "PARDCENA1",
                           .width = 20,
                           .align = Qt::AlignRight,
                           .name = "DTPardCena1"},
                      },
                      {});
    Tabula.detail->frame.bottom = true;
    // The first sale price is not part of the standard invoice; its column exists for the derived
    // form that lists it in RaditKolonnas.
    Tabula.column(QStringLiteral("DTPardCena1")).caption->enabled = false;
    Tabula.value(QStringLiteral("DTPardCena1"))->enabled = false;

    rep::Band* sum = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 15);
    sum->frame.top = true;
    sum->frame.bottom = true;
    // Places one totals row, with the caption from 60 to 164 mm and the value from 165 to 190 mm,
    // both right-aligned. The values are bound to the invoice's stored totals, not to sums of the
    // printed lines.
    auto kop = [&](const char* cap, const QString& capText, const char* name, const char* field, double y,
                   bool bold) {
        rep::Element* c = sum->addLabel(QString::fromLatin1(cap), 60, y, 104, 4.5, capText);
        c->font = bold ? b9 : f9;
        c->align = right;
        rep::Element* v =
            sum->addField(QString::fromLatin1(name), 165, y, 25, 4.5, QString::fromLatin1(field));
        v->font = bold ? b9 : f9;
        v->align = right;
        return c;
    };
    kop("lbBezPvnCap", QStringLiteral("Summa bez PVN"), "DTBezPvnSumma", "BEZPVNSUMMA", 0.5, false);
    kop("lbPVN", QString(), "lbPVNSumma", "PVNSUMMA", 5, false);
    kop("lbApmaksaiCap", QStringLiteral("SUMMA APMAKSAI"), "DTKopsumma", "KOPSUMMA", 9.5, true);
    // The two discount elements stay off in this form. Derived constructors enable them and their
    // FormasDala writes the text.
    sum->addLabel(QStringLiteral("shTxtAtlaide"), 0, 0.5, 40, 4.5, QString())->enabled = false;
    rep::Element* atl = sum->addLabel(QStringLiteral("shAtlaideSum"), 40, 0.5, 25, 4.5, QString());
    atl->align = right;
    atl->enabled = false;

    rep::Band* vardi = sum->addChild(QStringLiteral("bndVardiem"), 16);
    QFont bi9 = b9;
    bi9.setItalic(true);
    vardi->addLabel(QStringLiteral("lbKopejaCap"), 0, 1, 30, 4.5, QStringLiteral("KOPĒJĀ SUMMA"))->font = bi9;
    rep::Element* sv = vardi->addLabel(QStringLiteral("SumLatVal"), 31, 1, 159, 4.5, QString());
    sv->font = bi9;
    sv->stretch = true;
    rep::Element* kom =
        vardi->addField(QStringLiteral("DTKomentars"), 0, 6, 190, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = bi9;
    kom->stretch = true;
    vardi->addLabel(QStringLiteral("shVardsUzvards"), 0, 11, 120, 4.5, QString())->font = f9;
    rep::Band* elDok = vardi->addChild(QStringLiteral("bndElektroniski"), 10);
    rep::Element* e = elDok->addLabel(
        QStringLiteral("lbElektroniski"), 0, 1, 190, 4.5,
        QStringLiteral(
            "Rēķins sagatavots elektroniski un ir derīgs bez paraksta saskaņā ar grāmatvedības likuma "
            "11.panta 7.punkta 1.apakšpunktu."));
    e->font = f9;
    e->stretch = true;
    // Asked when the band is due, so a flag set after construction still counts.
    elDok->beforePrint = [this] { return ArElDokPazinojumu; };
    QuickRep1.addBand(BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 10);
}

void TPrRekinsForm::QuickRep1BeforePrint() {
    SaktIzdruku();
    // Set back first, since the form may be printed more than once and the branch below can only
    // turn it on.
    RaditKomentarus = false;
    el("shVardsUzvards")->caption = IzsniedzejaVards;
    // Everything from here on that uses rinda needs these rows, so no caption taken from the
    // invoice may be set earlier.
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();

    QString virsraksts = Isi(QStringLiteral("ISIIZRSERTIF")).toString() == QLatin1String("T")
                             ? QStringLiteral("Zovade nosaukums / Sertifikāts")
                             : QStringLiteral("Zovade nosaukums");
    el("SumLatVal")->caption = SumLat(rinda("KOPSUMMA").toDouble(), QString(), QString());
    QuickRep1.band(QStringLiteral("bndNosutitRekviziti"))->enabled = !BezRekvizitiem;
    // The fields are switched together with their headings below. Changing one without the other
    // would show amounts with VAT under a heading that says without.
    el("shCena")->field = CenasBezPVN ? QStringLiteral("CENABEZPVN") : QStringLiteral("CENA");
    el("shSumma")->field = CenasBezPVN ? QStringLiteral("SUMMABEZPVN") : QStringLiteral("SUMMA");
    el("QRLabel9")->caption =
        CenasBezPVN ? QStringLiteral("Cena ar atl, bez PVN EUR") : QStringLiteral("Cena ar atl, ar PVN EUR");
    el("QRLabel14")->caption =
        CenasBezPVN ? QStringLiteral("Kopā bez PVN EUR") : QStringLiteral("Kopā ar PVN EUR");

    const bool bezPvn = Isi2(QStringLiteral("ISIIZRPZPVNNERAD")).toString() == QLatin1String("T");
    // Written on each run, so a form that wants these two otherwise has to set them in FormasDala.
    el("lbPVN")->enabled = !bezPvn;
    el("lbPVNSumma")->enabled = !bezPvn;
    IzrKomentGnos = Isi2(QStringLiteral("IZRKOMENT_GNOS")).toString();
    // A buyer marked as having its own print settings decides by its own IZRKOMENTPIENOS whether
    // line comments are printed; for the others the general setting applies.
    const bool savs = GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), rinda("ISKLIENT").toInt(),
                                      QStringLiteral("KLSPECPZIZSKATS")) == QLatin1String("T");
    const QString pieNos =
        savs ? rinda("IZRKOMENTPIENOS").toString() : Isi2(QStringLiteral("IZRKOMENTPIENOS")).toString();
    // The flag makes ReportSQLCalcFields append the comment to the goods name, and the heading
    // says so.
    if (pieNos == QLatin1String("T")) {
        virsraksts += QStringLiteral(" / Komentārs");
        RaditKomentarus = true;
    }
    el("HDNosaukums")->caption = virsraksts;

    // VAT: the 12 % part and the rest at the default rate, or only the rate.
    {
        // Adds up the VAT of the lines at 12 %, after discount: a line worth 100 gives 12. Lines
        // with another rate are not looked at here and end up in the remainder.
        db::Query q(Savienojums(),
                    QStringLiteral(
                        "SELECT SUM((CENA*DAUDZUMS*(1+COALESCE(PIECENOJ,0)/100)*COALESCE(NODOKLIS,0))/100) "
                        "SUMMA FROM O_PRCOUT "
                        "WHERE ISPAVOUT=:ISPAVOUT AND NODOKLIS=12"),
                    &Savienojums().shared());
        q.setParam(u"ISPAVOUT", PavadzISN);
        q.open();
        const double s12 = q.eof() ? 0.0 : q.field(u"SUMMA").asDouble();
        // The second figure is the stored VAT less the 12 % part, so the two always make up the
        // stored total, apart from rounding. With 12 of 33 and a default rate of 21 the text shows
        // 12.00 for PVN 12 and 21.00 for PVN 21. Without 12 % lines the caption names just the
        // default rate, as the amount stands beside it.
        el("lbPVN")->caption =
            s12 != 0 ? core::format(u"PVN 12 %7.2f PVN %2.0f %7.2f",
                                    {s12, DefPvn(), rinda("PVNSUMMA").toDouble() - s12})
                     : QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral("% ");
    }

    const int bankNr = rinda("BANK_NR").toInt();
    auto set = [&](const char* n, const QString& v) { el(n)->caption = v; };
    // Numbers 2 and 3 print the details of the waybill's department, bank account included. They
    // differ in the name: 2 takes the department's, 3 keeps the firm's. Any other number prints
    // the firm's own details throughout.
    if (bankNr == 2 || bankNr == 3) {
        const int nodala = rinda("ISNODALA").toInt();
        auto dep = [&](const char* col) {
            return GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala,
                                   QString::fromLatin1(col));
        };
        set("NosutGNOS1", bankNr == 2 ? dep("GNOS") : Isi(QStringLiteral("ISIORGNOS")).toString());
        set("NosutJuridAdrese1", dep("ADRESE")), set("NosutTirdzAdrese1", dep("TIRDZNADR"));
        set("NosutNodMaksKods1", dep("NODOKLA_NR")), set("NosutRegNr1", dep("REGNR"));
        set("NosutBanka1", dep("BANKNOS")), set("NosutBankaKods1", dep("BANKKODS"));
        set("NosutKonts1", dep("BANKKONTS"));
    } else {
        auto isi = [&](const char* n) { return Isi(QString::fromLatin1(n)).toString(); };
        set("NosutGNOS1", isi("ISIORGNOS")), set("NosutJuridAdrese1", isi("ISIORGADR"));
        set("NosutTirdzAdrese1", isi("ISIORGTIRADR")), set("NosutNodMaksKods1", isi("ISINOD_NR"));
        set("NosutRegNr1", isi("ISIREGNR")), set("NosutBanka1", isi("ISIBANKNOS"));
        set("NosutBankaKods1", isi("ISIBANKKODS")), set("NosutKonts1", isi("ISINORREKINS"));
    }
    // Stays last, so that what a derived form sets wins over the captions, fields and switches
    // above.
    FormasDala();
}

// The short heading used by derived forms: the title becomes the bare word, centred, and the
// number moves to its own row. It takes the body width of the page as it is now, so a form that
// changes its page must do so before calling this.
void TPrRekinsForm::IsaGalva() {
    rep::Element* t = el("TitleTXT");
    t->onPrint = [](QString& v) { v = QStringLiteral("RĒĶINS"); };
    t->left = 0;
    t->width = QuickRep1.page.bodyWidthMm();
    t->align = Qt::AlignHCenter | Qt::AlignTop;
    el("lbDatumsCap")->caption = QStringLiteral("DATUMS :");
    // Replaces the date in words with figures. An invalid date gives an empty text.
    el("QRDBText4")->onPrint = [this](QString& v) {
        v = rekDatums(rinda("DATUMS")).toString(QStringLiteral("dd.MM.yyyy"));
    };
    el("lbNrCap")->enabled = true;
    el("DTNumurs")->enabled = true;
}

// Shows the listed columns at the given widths and hides the others. The columns keep the table's
// own order, whatever the order of the list, and a name that matches no column has no effect. The
// page must be final by now, because its body width limits the flow.
void TPrRekinsForm::RaditKolonnas(const std::vector<std::pair<QString, double>>& kolonnas) {
    // Gets one entry per table column in the table's order, which is how flowColumns matches the
    // flags to the columns.
    std::vector<bool> redzamas;
    for (const rep::Table::Parts& p : Tabula.columns) {
        bool redzama = false;
        for (const auto& [nos, mm] : kolonnas)
            if (nos == p.value->name) {
                redzama = true;
                p.caption->width = mm;
                p.value->width = mm;
            }
        redzamas.push_back(redzama);
    }
    rep::Flow f;
    f.width = QuickRep1.page.bodyWidthMm();
    // A single row, so the columns stand side by side. Its heights come from the first column,
    // which keeps its tops even in a form that does not show it.
    f.rows = {{Tabula.columns[0].caption->top, Tabula.columns[0].value->top}};
    rep::flowColumns(Tabula, redzamas, f);
}

void TPrRekinsForm::Slept(std::initializer_list<const char*> elementi) {
    // The result of el is used at once, so each name in the list has to exist. Elements that
    // QuickRep1BeforePrint enables again, such as lbPVN, need hiding in FormasDala as well.
    for (const char* e : elementi)
        el(e)->enabled = false;
}

// Adds up one column over the opened rows by index, which leaves the current row where it is.
// Without rows the result is 0. The values are the unrounded ones from the query; rounding is up
// to the caller.
double TPrRekinsForm::RinduSumma(const char* field) const {
    double s = 0;
    for (int i = 0; i < ReportSQL.count(); ++i)
        s += ReportSQL.value(i, QString::fromLatin1(field)).toDouble();
    return s;
}

void TPrRekinsForm::ReportSQLCalcFields(db::DataSet& ds) {
    const QString serija = ds.field(u"PZ_SERIJA").asString();
    const QString numurs = ds.field(u"NR_PAVADZ").asString();
    // With series "AB" and number "123" the text is "AB 123"; without a series it is "123", with
    // no leading space.
    ds.field(u"SerijaNumurs").setValue(serija.isEmpty() ? numurs : serija + QLatin1Char(' ') + numurs);
    const QString koment = ds.field(u"PRECKOMENT").asString();
    // When the setting is on, the line's comment takes the place of the goods name. An empty
    // comment falls back to the name, so the cell does not go blank.
    QString nos =
        IzrKomentGnos == QLatin1String("T") && !koment.isEmpty() ? koment : ds.field(u"PRECE").asString();
    if (RaditKomentarus && !koment.isEmpty()) nos += QStringLiteral(" \\ ") + koment;
    // Cut to the size declared for the field in the constructor; a long name together with its
    // comment can exceed it.
    ds.field(u"PreceunSertif").setValue(nos.left(250));
}
