/*
 * Prints a waybill for goods with a length and a width, which are kept as marks such as
 * "GAR=1200|" in the line's comment text. The constructor sets the query, derives the calculated
 * fields from those marks and calls veidotJoslas to place the elements, many of them still without
 * text. Before a print, QuickRep1BeforePrint opens the lines and the waybill's own row and fills
 * the elements by name, so the names in both methods have to agree. The row amounts are calculated
 * in the report, while the totals and the amount in words come from sums stored with the waybill.
 */
#include "documents/izrakstisana/druka/PrIzrakstGarPlatForm.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Saraksti.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

// Null and the database's zero date both mean "no date" and become an invalid QDate, so callers
// need just isValid(). The time of day is dropped, so dates compare by whole days.
QDate garPlatDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

// The carrier: the waybill's driver text without a vehicle, else the vehicle's plate and name.
QString garPlatParvadatajs(db::Connection& c, int masina, const QString& soferis) {
    // Keys 0 and 1 both count as "no vehicle", so neither is looked up.
    if (masina == 0 || masina == 1) return soferis;
    db::Query q(c, QStringLiteral("SELECT GNOS, VALSTS_NR FROM N_MASINA WHERE ISN=:ISN"));
    q.setParam(u"ISN", masina);
    q.open();
    const QString gnos = q.eof() ? QString() : q.field(u"GNOS").asString();
    const QString nr = q.eof() ? QString() : q.field(u"VALSTS_NR").asString();
    // A missing vehicle row and a row without plate and name end the same way, in the driver text.
    // If one of the two is filled, it is printed together with the separating space.
    if (gnos.isEmpty() && nr.isEmpty()) return soferis;
    return nr + QLatin1Char(' ') + gnos;
}

} // namespace

// Finds the first occurrence of the key and returns the text up to the next bar. In
// "PLAT=600|GAR=1200|" the key "GAR=" is found at 9, the value starts at 13 and the bar is at 17,
// which gives "1200". A value without a closing bar and an empty value both count as missing, so a
// caller never gets an empty text. The key has to be passed with its equals sign.
std::optional<QString> KomentaraVertiba(const QString& komentars, const QString& atslega) {
    const qsizetype sak = komentars.indexOf(atslega);
    if (sak < 0) return std::nullopt;
    const qsizetype no = sak + atslega.size();
    const qsizetype beigas = komentars.indexOf(QLatin1Char('|'), no);
    if (beigas < 0 || beigas == no) return std::nullopt;
    return komentars.mid(no, beigas - no);
}

std::optional<double> KomentaraSkaitlis(const QString& komentars, const QString& atslega) {
    const std::optional<QString> t = KomentaraVertiba(komentars, atslega);
    if (!t) return std::nullopt;
    // only the program's own decimal separator makes a number
    const QChar cits = core::decimalSeparator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Where the comma is the decimal separator, "600.5" is refused and "600,5" goes on to the
    // parser, so a foreign separator cannot turn into a different number.
    if (t->contains(cits)) return std::nullopt;
    return core::parseNumber(*t);
}

TPrIzrakstGarPlat::TPrIzrakstGarPlat(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrIzrakstGarPlat"),
                      QStringLiteral("Pavadzīme ar garumu un platumu")) {
    // A waybill without lines still gives a page: its header and totals are filled from the
    // waybill's own row.
    QuickRep1.printIfEmpty = true;
    // The waybill and client columns repeat on every line. Goods are joined with an inner join, so
    // a line whose goods row is gone would not appear. Rows follow the line key.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, N_KLPREC.GNOS2, O_PRCOUT.ISN, "
        "O_PRCOUT.ISPAVOUT, O_PRCOUT.CENA, O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100) CENAARPVN, "
        "O_PRCOUT.DAUDZUMS, "
        "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PRCOUT.PRECKOMENT, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, "
        "N_KLIENT.ADRESE2, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, "
        "N_KLIENT.ISIIZRATLPROC, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, "
        "O_PAVOUT.KOMENTARS, "
        "O_PAVOUT.APM_LIDZ, O_PAVOUT.DAT_ATKR, O_PAVOUT.PASUT_NR, O_PAVOUT.PZ_SERIJA, O_PAVOUT.PZSANEMPERS, "
        "O_PAVOUT.INTRA_DARV, O_PAVOUT.ISAPMAKSVEIDS, O_PAVOUT.ISMASINA, O_PAVOUT.SOFERIS, "
        "O_PAVOUT.PREC_KRED, "
        "O_PAVOUT.PREC_DEB, O_PAVOUT.PRPVN_DEB, O_PAVOUT.PRPVN_KRED "
        "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
        "WHERE O_PAVOUT.ISN = :ISN ORDER BY O_PRCOUT.ISN"));
    // The calculated fields have to exist before veidotJoslas builds the columns that show them.
    // The text sizes 100 and 20 are matched by the left() calls in the handler, so change them in
    // pairs.
    ReportSQL.addCalcField(QStringLiteral("Izejviela"), db::FieldType::Text, 100);
    ReportSQL.addCalcField(QStringLiteral("Platums"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Garums"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Sarezgit"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("CenaTM"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("BezPVN"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShCena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShSumma"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const QString kom = ds.field(u"PRECKOMENT").asString();
        const double cena = ds.field(u"CENA").asDouble(), proc = ds.field(u"PIECENOJ").asDouble();
        ds.field(u"Izejviela").setValue(ds.field(u"GNOS2").asString().left(100));
        const std::optional<double> plat = KomentaraSkaitlis(kom, QStringLiteral("PLAT="));
        const std::optional<double> gar = KomentaraSkaitlis(kom, QStringLiteral("GAR="));
        // A mark that is missing or not a number leaves its field unset instead of writing 0, so a
        // missing size is not mistaken for a size of zero.
        if (plat) ds.field(u"Platums").setValue(*plat);
        if (gar) ds.field(u"Garums").setValue(*gar);
        // Price of one piece, with the line percentage applied, converted to 1000 mm of length. A
        // price of 6.00 with -10 % and a length of 1200 gives 6 * 0.9 * 1000 / 1200 = 4.50. A zero
        // length is left out because it would divide by zero.
        if (gar && *gar != 0) ds.field(u"CenaTM").setValue(cena * (1 + proc / 100) * 1000 / *gar);
        if (const std::optional<QString> s = KomentaraVertiba(kom, QStringLiteral("SADARDZ=")))
            ds.field(u"Sarezgit").setValue(s->left(20));
        // PIECENOJ is a signed percentage, so a discount is negative. For a price of 6.00,
        // quantity 3 and -10 %, BezPVN is 18.00, ShCena 5.40 and ShSumma 16.20. Nothing is rounded
        // here, so ShSumma does not carry a rounding error of the unit price.
        const double bez = cena * ds.field(u"DAUDZUMS").asDouble();
        ds.field(u"BezPVN").setValue(bez);
        ds.field(u"ShCena").setValue((proc / 100 + 1) * cena);
        ds.field(u"ShSumma").setValue((proc / 100 + 1) * bez);
    };
    // These formats change the printed text alone; the field values keep their full precision.
    for (const char* f : {"CenaTM", "ShCena", "ShSumma"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    // Quantities print as whole numbers, while ShSumma is still calculated from the full stored
    // quantity.
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0"));
    veidotJoslas();
}

// Lays out the bands once, on a width of 190. The title band is 92 high and its last row starts at
// 85, so another row there needs a higher band. Elements created with an empty text are waiting
// for QuickRep1BeforePrint.
void TPrIzrakstGarPlat::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont i9 = f9;
    i9.setItalic(true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRTitle"), 92);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 70, 6, QString());
    virs->font = rep::defaultFont(12, true);
    virs->align = Qt::AlignRight | Qt::AlignTop;
    t->addLabel(QStringLiteral("TextNumurs"), 71, 0, 40, 6, QString())->font = rep::defaultFont(12, true);
    t->addLabel(QStringLiteral("lbIzrDatumsCap"), 112, 1, 38, 4.5, QStringLiteral("Izrakstīšanas datums:"))
        ->font = f9;
    t->addLabel(QStringLiteral("TextDatums"), 150, 1, 40, 4.5, QString())->font = b9;

    auto lauks = [&](const char* cap, const char* capText, const char* name, double x, double y, double capW,
                     double w, const char* field = nullptr) {
        // Places a caption and its value as a pair and hands back the value element, so a font set
        // on the result leaves the caption alone. Where the caption should be bold as well, it is
        // fetched by name and set separately.
        rep::Element* v = ParakstsUnLauks(t, cap, QString::fromUtf8(capText), name, x, y, capW, w, field);
        return v;
    };
    lauks("lbNosutCap", "Nosūtītājs :", "NosutGNOS1", 0, 9, 45, 144)->font = b9;
    el("lbNosutCap")->font = b9;
    lauks("lbNosutJurCap", "Juridiskā adrese :", "NosutJuridAdrese1", 0, 13.5, 45, 144)->font = i9;
    lauks("lbNosutTirdzCap", "Tirdzniecības vietas adrese :", "NosutTirdzAdrese1", 0, 18, 45, 144)->font = i9;
    lauks("lbNosutRegCap", "Reģistr.Nr.", "NosutRegNr1", 0, 22.5, 45, 45)->font = i9;
    lauks("lbNosutNodCap", "Nodokļu maksātāja kods", "NosutNodMaksKods1", 92, 22.5, 40, 57)->font = i9;
    lauks("lbNosutBankaCap", "Banka :", "NosutBanka1", 0, 27, 45, 45)->font = i9;
    lauks("lbNosutKontsCap", "Konts", "NosutKonts1", 92, 27, 40, 57)->font = i9;
    // The second bank has no caption of its own and continues the bank row above it.
    t->addLabel(QStringLiteral("NosutBanka2"), 46, 31.5, 45, 4.5, QString())->font = i9;
    lauks("lbNosutKonts2Cap", "Konts", "NosutKonts2", 92, 31.5, 40, 57)->font = i9;

    lauks("lbSanCap", "Saņēmējs :", "SanGNOS1", 0, 38, 45, 144)->font = b9;
    el("lbSanCap")->font = b9;
    lauks("lbSanJurCap", "Juridiskā adrese :", "SanJuridAdrese1", 0, 42.5, 45, 144);
    lauks("lbSanTirdzCap", "Piegādes vietas adrese :", "SanTirdzAdrese1", 0, 47, 45, 144);
    lauks("lbSanRegCap", "Reģistr.Nr.", "SanRegNr1", 0, 51.5, 45, 45);
    lauks("lbSanNodCap", "Nodokļu maksātāja kods", "SanNodMaksKods1", 92, 51.5, 40, 57);
    lauks("lbSanBankaCap", "Banka :", "SanBanka1", 0, 56, 45, 45);
    lauks("lbSanKodsCap", "Kods", "SanKods1", 92, 56, 40, 57);
    lauks("lbSanKontsCap", "Konts", "SanKonts1", 0, 60.5, 45, 144);

    lauks("lbApmLidzCap", "Apmaksāt līdz :", "DTApmLidz", 0, 67, 45, 45)->font = b9;
    lauks("lbPiegDatCap", "Piegādes datums :", "DTDatAtkr", 92, 67, 40, 57)->font = b9;
    lauks("lbPasutCap", "Pasūtījuma Nr :", "DTPasutNr", 0, 71.5, 45, 144);
    // Both lines span the full width because each holds its heading and its text in one caption,
    // put together at every run.
    for (const auto& [nos, y] : {std::pair{"QRLabel22", 76.0}, std::pair{"QRLabel23", 80.5}})
        t->addLabel(QString::fromLatin1(nos), 0, y, 190, 4.5, QString())->font = f9;
    lauks("shSoferisNos", "Pārvadātājs:", "shSoferis", 0, 85, 45, 144);

    const Qt::Alignment r = Qt::AlignRight;
    // Columns that are addressed later carry names of their own: hdAtlProc and dtAtpProc are
    // switched together by the client's discount setting, and DTNosaukums gets its character set
    // at each run. The fields Izejviela, Platums, Garums, CenaTM, ShCena, Sarezgit and ShSumma are
    // filled by the calculation handler, not by the query.
    Tabula = rep::addTable(
        QuickRep1,
        {
            {.caption = "Zovade nosaukums",
             .field = "PRECE",
             .width = 34,
             .name = "DTNosaukums",
             .stretch = true},
            {.caption = "Materiāls / Krāsa / Marķējums", .field = "Izejviela", .width = 24, .stretch = true},
            {.caption = "Platums mm", .field = "Platums", .width = 14, .align = r},
            {.caption = "Garums mm", .field = "Garums", .width = 14, .align = r},
            {.caption = "Atlaide %",
             .field = "PIECENOJ",
             .width = 12,
             .align = r,
             .name = "dtAtpProc",
             .captionName = "hdAtlProc"},
            {.caption = "Cena par 1 t/m EUR", .field = "CenaTM", .width = 16, .align = r},
            {.caption = "Cena bez PVN ar atl.",
             .field = "ShCena",
             .width = 16,
             .align = r,
             .captionName = "HDPardCenaBezPVN"},
            {.caption = "Par sarež ģītību", .field = "Sarezgit", .width = 16},
            {.caption = "Skaits", .field = "DAUDZUMS", .width = 12, .align = r},
            {.caption = "Summa bez PVN ar atlaidi",
             .field = "ShSumma",
             .width = 23,
             .align = r,
             .captionName = "HDSumBezPVN"},
        },
        {.header = QStringLiteral("QRBand3"),
         .detail = QStringLiteral("QRBand2"),
         .summary = QStringLiteral("QRBand4"),
         .headerHeight = 9});
    Tabula.detail->frame.bottom = true;
    Tabula.detail->frame.style = Qt::DotLine;

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 1);
    s->frame.top = true;
    rep::Band* c = s->addChild(QStringLiteral("ChildBand1"), 78);
    // The quantity is the one total added up from the printed rows. Its position and width are
    // taken from the quantity column, so it stays beneath it when column widths change.
    rep::Sum* daudz = QuickRep1.addSum(QStringLiteral("DaudzumsKopa"), QStringLiteral("DAUDZUMS"));
    const rep::Element* daudzKol = Tabula.value(QStringLiteral("DAUDZUMS"));
    rep::Element* dk = c->addSum(QStringLiteral("shDaudzumsKopa"), daudzKol->left, 1, daudzKol->width, 4.5,
                                 daudz, QStringLiteral("#0"));
    dk->font = b9;
    dk->align = Qt::AlignRight | Qt::AlignTop;
    // the stored totals, from the waybill's row
    auto kop = [&](const char* cap, const QString& capText, const char* name, double y) {
        // Caption and amount share one row: the caption takes 70 to 120 and the amount starts at
        // 121, right-aligned so that the figures stand under each other.
        c->addLabel(QString::fromLatin1(cap), 70, y, 50, 4.5, capText)->font = f9;
        rep::Element* v = c->addLabel(QString::fromLatin1(name), 121, y, 25, 4.5, QString());
        v->font = b9;
        v->align = Qt::AlignRight | Qt::AlignTop;
    };
    kop("lbBezPvnCap", QStringLiteral("Preču summa bez PVN"), "DTBezPvn", 7);
    // The caption stays empty here because it contains the VAT rate, which is read at each run.
    kop("shPVNKopaLabel", QString(), "DTPvn", 11.5);
    c->addShape(QStringLiteral("QRShape1"), 70, 16.5, 76, 0.5, rep::ShapeKind::HLine);
    kop("lbKopaCap", QStringLiteral("Kopējā summa"), "DTKopa", 17.5);
    c->addLabel(QStringLiteral("QRLabel14"), 150, 7, 40, 4.5, QString())->font = rep::defaultFont(8);
    c->addLabel(QStringLiteral("shSummaKonti"), 150, 11.5, 40, 4.5, QString())->font = rep::defaultFont(8);
    c->addLabel(QStringLiteral("shPVNKonti"), 150, 16, 40, 4.5, QString())->font = rep::defaultFont(8);
    c->addLabel(QStringLiteral("lbApmaksaiCap"), 0, 24, 32, 4.5, QStringLiteral("Summa apmaksai :"))->font =
        f9;
    QFont bi9 = b9;
    bi9.setItalic(true);
    // The amount in words can need more than one line, so the element is allowed to grow.
    rep::Element* vardi = c->addLabel(QStringLiteral("QRDBText5"), 33, 24, 157, 4.5, QString());
    vardi->font = bi9;
    vardi->stretch = true;
    // Each entry holds name, left, top, text and whether it is bold. The issuer's block starts at
    // 0 and the receiver's at 100, with matching tops so the two signatures stand side by side.
    // Entries with an empty text get names and dates at each run.
    const std::tuple<const char*, double, double, const char*, bool> paraksti[] = {
        {"lbIzsniedzaCap", 0, 31, "Izsniedza/Noformēja :", true},
        {"QRLabel6", 0, 35.5, "", false},
        {"DatVardIzsniedza", 0, 40, "", false},
        {"lbIzsniedzaLinija", 0, 47, "Izsniedza  ________________________________", false},
        {"lbParaksts1", 20, 51.5, "(paraksts   Z.V)", false},
        {"QRLabel21", 0, 56, "", false},
        {"lbPienemaCap", 100, 31, "Pieņēma :", true},
        {"QRLabel18", 100, 35.5, "", false},
        {"DatVardPienema", 100, 40, "", false},
        {"lbPienemaLinija", 100, 47, "Pieņēma  _________________________________", false},
        {"lbParaksts2", 120, 51.5, "(paraksts   Z.V)", false},
    };
    for (const auto& [nos, x, y, teksts, trekns] : paraksti)
        c->addLabel(QString::fromLatin1(nos), x, y, 90, 4.5, QString::fromUtf8(teksts))->font =
            trekns ? b9 : f9;
}

// Fills the whole form for the waybill in PavadzISN. The lines are opened first and the waybill's
// row after them; the pz() calls read that row, so they have to stay below AtvertPavadzimi.
// Captions are set again at every run, also when a value is empty, so that text of a previously
// printed waybill does not remain.
void TPrIzrakstGarPlat::QuickRep1BeforePrint() {
    SaktIzdruku();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
    // the waybill's own row, so the header also prints without lines
    AtvertPavadzimi();

    // An empty setting falls back to a fixed Latvian text, for the title and for the carrier's
    // caption alike.
    const QString virsraksts = Isi(QStringLiteral("ISIIZRPAVHEAD")).toString();
    el("TitleTXT")->caption = virsraksts.isEmpty() ? QStringLiteral("Pavadzīme") : virsraksts;
    const QString soferaNos = Isi(QStringLiteral("ISIIZRSOFERNOS")).toString();
    el("shSoferisNos")->caption = soferaNos.isEmpty() ? QStringLiteral("Pārvadātājs:") : soferaNos;

    const QDate datums = garPlatDatums(pz("DATUMS")), atkr = garPlatDatums(pz("DAT_ATKR"));
    // With the setting at "T" the receiver writes the date by hand. Otherwise the later of the
    // waybill date and DAT_ATKR is printed: a waybill of the 3rd with delivery on the 5th shows
    // the 5th, with delivery on the 1st it shows the 3rd. Without a delivery date the waybill date
    // is used.
    el("DatVardPienema")->caption = Isi(QStringLiteral("ISIIZRSANEMDATUMS")).toString() == QLatin1String("T")
                                        ? QStringLiteral("20___.'___'_________________________")
                                        : DatumsVardiem(atkr.isValid() && atkr > datums ? atkr : datums);
    // Series AB and number 15 give " AB-15", with a leading space; without a series it is just
    // "15". Both parts are trimmed first, so a series of blanks counts as none.
    const QString serija = pz("PZ_SERIJA").toString().trimmed();
    el("TextNumurs")->caption =
        (serija.isEmpty() ? QString() : QLatin1Char(' ') + serija + QLatin1Char('-')) +
        pz("NR_PAVADZ").toString().trimmed();
    el("TextDatums")->caption = DatumsVardiem(datums);
    const QDate apmLidz = garPlatDatums(pz("APM_LIDZ"));
    el("DTApmLidz")->caption = apmLidz.isValid() ? apmLidz.toString(u"dd.MM.yyyy") : QString();
    el("DTDatAtkr")->caption = atkr.isValid() ? atkr.toString(u"dd.MM.yyyy") : QString();
    el("DTPasutNr")->caption = pz("PASUT_NR").toString();

    el("NosutGNOS1")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    el("NosutJuridAdrese1")->caption = Isi(QStringLiteral("ISIORGADR")).toString();
    el("NosutTirdzAdrese1")->caption = Isi(QStringLiteral("ISIORGTIRADR")).toString();
    el("NosutRegNr1")->caption = Isi(QStringLiteral("ISIREGNR")).toString();
    el("NosutNodMaksKods1")->caption = Isi(QStringLiteral("ISINOD_NR")).toString();
    el("NosutBanka1")->caption = Isi(QStringLiteral("ISIBANKNOS")).toString();
    el("NosutKonts1")->caption = Isi(QStringLiteral("ISINORREKINS")).toString();
    el("NosutBanka2")->caption = Isi2(QStringLiteral("ISIBANKNOS2")).toString();
    el("NosutKonts2")->caption = Isi2(QStringLiteral("ISINORREKINS2")).toString();

    el("SanGNOS1")->caption = pz("KLIENTS").toString();
    el("SanJuridAdrese1")->caption = pz("ADRESE").toString();
    el("SanTirdzAdrese1")->caption = pz("ADRESE2").toString();
    el("SanRegNr1")->caption = pz("REGNR").toString();
    el("SanNodMaksKods1")->caption = pz("PVNKODS").toString();
    // One bank key serves two lookups, the bank's name and its code.
    const int banka = pz("ISBANKA").toInt();
    el("SanBanka1")->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"));
    el("SanKods1")->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS"));
    el("SanKonts1")->caption = pz("KONTS").toString();

    // The caption and the value are switched together so that no heading stands over an empty
    // column. This concerns the percentage column alone: the price and sum columns keep the
    // discount in their amounts either way.
    const bool atlaide = GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(),
                                         QStringLiteral("ISIIZRATLPROC")) == QLatin1String("T");
    el("hdAtlProc")->enabled = atlaide;
    el("dtAtpProc")->enabled = atlaide;

    el("shSoferis")->caption =
        garPlatParvadatajs(Savienojums(), pz("ISMASINA").toInt(), pz("SOFERIS").toString());
    // Debit and credit accounts are printed as a pair, for example "D-2310 K-6110" for PREC_DEB
    // 2310 and PREC_KRED 6110. The VAT accounts below follow the same pattern.
    el("shSummaKonti")->caption =
        QStringLiteral("D-") + pz("PREC_DEB").toString() + QStringLiteral(" K-") + pz("PREC_KRED").toString();
    el("shPVNKonti")->caption = QStringLiteral("D-") + pz("PRPVN_DEB").toString() + QStringLiteral(" K-") +
                                pz("PRPVN_KRED").toString();
    // The character set depends on the connection in use, so it is chosen at each run and not when
    // the columns are built.
    el("DTNosaukums")->charset = IrKrievuFonts(Savienojums());

    // If a name is not known, an underlined blank is printed in its place to be filled in by hand.
    const QString izsn = IzsniedzejaVards, san = pz("PZSANEMPERS").toString();
    const QString tuksa = QStringLiteral("Vārds, uzvārds ____________________________");
    el("QRLabel6")->caption = izsn.isEmpty() ? tuksa : QStringLiteral("Vārds, Uzvārds : ") + izsn;
    el("QRLabel18")->caption = san.isEmpty() ? tuksa : QStringLiteral("Vārds, Uzvārds : ") + san;
    el("DatVardIzsniedza")->caption = DatumsVardiem(datums) + QStringLiteral("/izsniegšanas datums/");
    // without a delivery date the suffix stands alone
    el("QRLabel21")->caption =
        (atkr.isValid() ? DatumsVardiem(atkr) : QString()) + QStringLiteral("/piegādes datums/");
    el("QRLabel22")->caption = QStringLiteral("Apraksts : ") + pz("INTRA_DARV").toString();
    el("QRLabel23")->caption = QStringLiteral("Apm.noteik.") +
                               ApmKontaDati(Savienojums(), pz("ISAPMAKSVEIDS").toInt(), 1).toString();
    el("QRLabel14")->caption = QStringLiteral("Nosūtītāja kontējumi :");
    // The rate in the caption is the default from DefPvn, not the NODOKLIS of the lines; a default
    // of 21 gives "PVN 21 %". The amount beside it is the stored PVNSUMMA.
    el("shPVNKopaLabel")->caption =
        QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral(" %");
    // The totals are the stored sums and not sums of the rows above, so they also print for a
    // waybill without lines. They show two decimals, while the row amounts show three.
    for (const auto& [nos, kol] : {std::pair{"DTBezPvn", "BEZPVNSUMMA"}, std::pair{"DTPvn", "PVNSUMMA"},
                                   std::pair{"DTKopa", "KOPSUMMA"}})
        el(nos)->caption = core::formatFloat(u"#0.00", pz(kol).toDouble());
    // Spells out KOPSUMMA, the same stored value as DTKopa, so the words and the figures come from
    // one source.
    el("QRDBText5")->caption = SumLat(pz("KOPSUMMA").toDouble(), QString(), QString());
}
