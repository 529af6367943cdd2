/*
 * Prints an order as an order, an invoice or a receipt, depending on DrukasVeids and the order's
 * direction. The constructor prepares the formats, the calculated fields and the bands, many of
 * whose captions start empty. QuickRep1BeforePrint opens the lines and then fills the captions by
 * element name: the heading, the two parties in rekviziti, the totals in summas. Order-wide values
 * repeat on each line of the result, so they are read from its first row. The query must come
 * before the captions, and summas comes last because it needs the price mask.
 */
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Saraksti.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

namespace {

// The SELECT is put together from this head, one of the two quantity parts below and kPamats. The
// parts meet in the middle of the column list, so their commas and spaces matter.
const QString kVirsraksts = QStringLiteral(
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPAV.PZ_SERIJA, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, "
    "O_PASPRC.ISPASPAV, O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) CENAARPVN, ");
const QString kGlabatas =
    QStringLiteral(" O_PASPRC.DAUDZUMS, O_PASPAV.KOPSUMMA, O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, ");
// Totals worked out per line from the confirmed quantity, under the same aliases as the stored
// ones; these do have to be added up. ATLAIDE is added to 1, so a reduction is a negative
// percentage: price 10, quantity 3 and -10 give 10*3*0.9 = 27 without VAT.
const QString kApstiprinatas = QStringLiteral(
    " O_PASPRC.APSTIPRIN_DAUDZ DAUDZUMS, "
    "O_PASPRC.CENA*O_PASPRC.APSTIPRIN_DAUDZ*(1+COALESCE(O_PASPRC.ATLAIDE,0)/"
    "100.00)*(1+COALESCE(O_PASPRC.NODOKLIS,0)/"
    "100) KOPSUMMA, "
    "O_PASPRC.CENA*O_PASPRC.APSTIPRIN_DAUDZ*(1+COALESCE(O_PASPRC.ATLAIDE,0)/"
    "100.00)*COALESCE(O_PASPRC.NODOKLIS,0)/100 "
    "PVNSUMMA, "
    "O_PASPRC.CENA*O_PASPRC.APSTIPRIN_DAUDZ*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100.00) BEZPVNSUMMA, ");
// These are inner joins: a line prints when its goods, goods group, department and client all
// exist. N_PRGRUP gives no column, but its join still drops goods without a group.
const QString kPamats = QStringLiteral(
    " O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, "
    "N_KLPREC.INOS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
    "N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, N_KLIENT.MAKSATAJS, "
    "O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ, O_PASPAV.ISNODALA, O_PASPAV.ISNODALAUZ, "
    "O_PASPAV.APMNOTTERMINI, O_PASPAV.ISAPMAKSVEIDS, O_PASPAV.PVN_REVERSS, O_PASPAV.ISKLSTRV, "
    "O_PASPAV.APMAKS_SUM, O_PASPAV.APMAKS_DOK FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT, "
    "N_PRGRUP "
    "WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = "
    "N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND "
    "O_PASPAV.ISN = :ISN ");

// A department's requisites in one reading.
struct Nodala {
    // lasitNodalu fills these by position. All are strings, so a changed order would compile and
    // print values in the wrong places.
    QString gnos, adrese, tirdznAdr, regNr, nodoklaNr, banka, konts, banka2, konts2, banka3, konts3;
};

Nodala lasitNodalu(db::Connection& c, int isn) {
    db::Query q(
        c,
        QStringLiteral("SELECT GNOS, ADRESE, TIRDZNADR, REGNR, NODOKLA_NR, BANKNOS, BANKKONTS, BANKNOS2, "
                       "BANKKONTS2, BANKNOS3, BANKKONTS3 FROM N_DEPART WHERE ISN=:ISN"),
        &c.shared());
    q.setParam(u"ISN", isn);
    q.open();
    // An unknown department gives empty strings, which print as blank captions and keep the extra
    // bank bands off.
    if (q.eof()) return {};
    auto f = [&](const char* n) { return q.field(QString::fromLatin1(n)).asString(); };
    return {f("GNOS"),      f("ADRESE"),   f("TIRDZNADR"),  f("REGNR"),    f("NODOKLA_NR"), f("BANKNOS"),
            f("BANKKONTS"), f("BANKNOS2"), f("BANKKONTS2"), f("BANKNOS3"), f("BANKKONTS3")};
}

// Address of the client's unit; empty when the key finds no row, which rekviziti tests before
// choosing between addresses.
QString struktVienibasAdrese(db::Connection& c, int isn) {
    db::Query q(c, QStringLiteral("SELECT N_KL_STRV.ADRESE FROM N_KL_STRV WHERE N_KL_STRV.ISN=:ISN"),
                &c.shared());
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// Adds up price times ordered quantity with the line discount, without VAT, either for the lines
// whose goods carry a PVN_REVERSS mark or for those that do not. A missing mark counts as 0, hence
// as unmarked.
double reversaSumma(db::Connection& c, int pasutijums, bool reversas) {
    db::Query q(
        c,
        QStringLiteral(
            "SELECT SUM(O_PASPRC.CENA*O_PASPRC.DAUDZUMS*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100.00)) AS BEZPVN "
            "FROM O_PASPRC, N_KLPREC WHERE O_PASPRC.ISPRECE = N_KLPREC.ISN AND %1 AND "
            "O_PASPRC.ISPASPAV = :ISPASPAV")
            .arg(reversas ? QStringLiteral("N_KLPREC.PVN_REVERSS>0")
                          : QStringLiteral("COALESCE(N_KLPREC.PVN_REVERSS, 0)=0")),
        &c.shared());
    q.setParam(u"ISPASPAV", pasutijums);
    q.open();
    return q.eof() ? 0.0 : q.field(0).asDouble();
}

// The mark of the first marked line in line key order decides for the whole order; marks 2 and
// then 1 give 2. Without a marked line the result is 0.
int reversaVeids(db::Connection& c, int pasutijums) {
    db::Query q(
        c,
        QStringLiteral("SELECT N_KLPREC.PVN_REVERSS FROM O_PASPRC, N_KLPREC WHERE O_PASPRC.ISPRECE = "
                       "N_KLPREC.ISN AND N_KLPREC.PVN_REVERSS>0 AND O_PASPRC.ISPASPAV = :ISPASPAV ORDER BY "
                       "O_PASPRC.ISN"),
        &c.shared());
    q.setParam(u"ISPASPAV", pasutijums);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

} // namespace

TPrPasutijumiRekins::TPrPasutijumiRekins(db::Connection& db)
    : TPrPasutijumiRekins(db, QStringLiteral("PrPasutijumiRekins"), QStringLiteral("Pasūtījuma druka"),
                          false) {}

// Shared by forms that differ in name, caption and the extra Iepakojumi column. Fields are set up
// before the bands, because the table columns refer to them by name.
TPrPasutijumiRekins::TPrPasutijumiRekins(db::Connection& db, const QString& name, const QString& caption,
                                         bool iepakojumi)
    : TPasutDrukasForma(db, name, caption), m_iepakojumi(iepakojumi) {
    Bloket = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"ATLAIDE", QStringLiteral("#0.00"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "BezPVN"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"SumAtlaide", QStringLiteral("#0.000"));
    // The option is passed as a function, not a value, because CenaArAtlaidi may be set after
    // construction and must count as it stands when the rows are calculated.
    PasutCenuLauki(ReportSQL, [this] { return CenaArAtlaidi; });
    if (m_iepakojumi) {
        ReportSQL.addCalcField(QStringLiteral("Iepakojumi"), db::FieldType::Text, 20);
        // Replaces the handler but keeps the earlier one and calls it first; otherwise the fields
        // it calculates would stay unfilled. A SKKASTE of 0 gives an empty text in place of a
        // division by zero, and 30 over 12 gives 2.5, shown with two decimals.
        ReportSQL.onCalcFields = [cenas = ReportSQL.onCalcFields](db::DataSet& ds) {
            cenas(ds);
            const double kaste = ds.field(QStringLiteral("SKKASTE")).asDouble();
            ds.field(QStringLiteral("Iepakojumi"))
                .setValue(kaste != 0 ? core::formatFloat(
                                           u"0.00", ds.field(QStringLiteral("DAUDZUMS")).asDouble() / kaste)
                                     : QString());
        };
    }
    veidotJoslas();
}

// Builds the bands once. Element and band names are the keys by which el and josla find them
// later, so a rename here has to be repeated in the filling methods. The optional parts hang one
// under another as child bands, so the order of the addChild calls is the order on paper.
void TPrPasutijumiRekins::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 46);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(13, true);
    v->font.setItalic(true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addLabel(QStringLiteral("lbIzrDatums"), 120, 8, 70, 4.5, QString())->font = f9;
    t->addLabel(QStringLiteral("NosutGNOS"), 0, 14, 48, 4.5, QString())->font = b9;
    t->addLabel(QStringLiteral("NosutNos"), 49, 14, 141, 4.5, QString())->font = b9;
    const std::tuple<const char*, const char*, const char*, double> sutitajs[] = {
        {"lbNosutAdreseCap", "Juridiskā adrese :", "NosutAdrese", 19},
        {"lbNosutTirdzCap", "Tirdzniecības vietas adrese :", "NosutTirdzAdrese", 23.5},
        {"lbNosutRegNrCap", "Reģistr.Nr.", "NosutRegNr", 28},
        {"lbNosutNodNrCap", "Nodokļu maksātāja kods", "NosutNodNr", 32.5},
    };
    for (const auto& [cap, teksts, nos, y] : sutitajs)
        PasutRekvizits(t, cap, teksts, nos, 0, y, 48, 141);
    PasutRekvizits(t, "lbNosutBankaCap", "Banka :", "NosutBanka", 0, 37, 48, 60);
    PasutRekvizits(t, "lbNosutKontsCap", "Konts", "NosutKonts", 110, 37, 15, 64);

    // The second and third bank have bands of their own so that each can be switched off when the
    // sender has no such bank.
    rep::Band* b2 = t->addChild(QStringLiteral("bndBanka2"), 4.5);
    PasutRekvizits(b2, "lbNosutBanka2Cap", "Banka :", "NosutBanka2", 0, 0, 48, 60);
    PasutRekvizits(b2, "lbNosutKonts2Cap", "Konts", "NosutKonts2", 110, 0, 15, 64);
    rep::Band* b3 = b2->addChild(QStringLiteral("bndBanka3"), 4.5);
    PasutRekvizits(b3, "lbNosutBanka3Cap", "Banka :", "NosutBanka3", 0, 0, 48, 60);
    PasutRekvizits(b3, "lbNosutKonts3Cap", "Konts", "NosutKonts3", 110, 0, 15, 64);
    rep::Band* lic = b3->addChild(QStringLiteral("bndLicence"), 5);
    lic->addLabel(QStringLiteral("lbNosutLicence"), 0, 0, 45, 4.5, QStringLiteral("Licence :"))->font = f9;

    rep::Band* mak = lic->addChild(QStringLiteral("bndMaksatajs"), 6);
    mak->addLabel(QStringLiteral("lbMaksatajsCap"), 0, 1, 48, 4.5, QStringLiteral("Maksātājs :"))->font = b9;
    rep::Element* m = mak->addLabel(QStringLiteral("MaksatajsVal"), 49, 1, 141, 4.5, QString());
    m->font = f9;
    m->stretch = true;
    // Stands in for the payer band: QuickRep1BeforePrint switches on one or the other.
    rep::Band* atd = mak->addChild(QStringLiteral("bndAtdalitajs"), 2);

    rep::Band* s = atd->addChild(QStringLiteral("bndSanemejs"), 44);
    s->frame.top = true;
    s->addLabel(QStringLiteral("SanGNOS"), 0, 1, 48, 4.5, QString())->font = b9;
    s->addLabel(QStringLiteral("SanNos"), 49, 1, 141, 4.5, QString())->font = b9;
    const std::tuple<const char*, const char*, const char*, double> sanemejs[] = {
        {"lbSanAdreseCap", "Juridiskā adrese :", "SanAdrese", 5.5},
        {"lbSanPiegCap", "Piegādes vietas adrese :", "SanPiegAdrese", 10},
        {"lbSanRegNrCap", "Reģistr.Nr.", "SanRegNr", 14.5},
        {"lbSanPvnCap", "Nodokļu maksātāja kods", "SanPvnKods", 19},
    };
    for (const auto& [cap, teksts, nos, y] : sanemejs)
        PasutRekvizits(s, cap, teksts, nos, 0, y, 48, 141);
    PasutRekvizits(s, "lbSanBankaCap", "Banka :", "SanBanka", 0, 23.5, 48, 60);
    PasutRekvizits(s, "lbSanKontsCap", "Konts", "SanKonts", 110, 23.5, 15, 64);
    s->addLabel(QStringLiteral("lbSanLicence"), 0, 28, 45, 4.5, QStringLiteral("Licence :"))->font = f9;
    s->addLabel(QStringLiteral("lbApmLidz"), 0, 32.5, 80, 4.5, QStringLiteral("Apmaksāt līdz :"))->font = b9;
    s->addLabel(QStringLiteral("lbApmNoteikumi"), 82, 32.5, 108, 4.5, QStringLiteral("Apmaksas noteikumi :"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbPiezimes"), 0, 37.5, 25, 4.5, QStringLiteral("Piezīmes :"))->font = b9;
    rep::Element* k =
        s->addField(QStringLiteral("DTKomentars"), 26, 37.5, 164, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;

    rep::Band* n = s->addChild(QStringLiteral("bndNosacijumi"), 6);
    n->addLabel(QStringLiteral("lbNosacijumi"), 0, 1, 25, 4.5, QStringLiteral("Nosacījumi :"))->font = b9;
    rep::Element* mm = n->addLabel(QStringLiteral("mmNosacijumi"), 26, 1, 164, 4.5, QString());
    mm->font = f9;
    mm->stretch = true;
    rep::Band* ad = n->addChild(QStringLiteral("bndApmaksasDok"), 6);
    rep::Element* a = ad->addLabel(QStringLiteral("lbApmaksasDok"), 0, 1, 190, 4.5, QString());
    a->font = f9;
    a->stretch = true;

    // The two caption names are passed in so that QuickRep1BeforePrint can change those captions.
    // With m_iepakojumi the width argument falls from 44 to 31, which frees 13 units for the extra
    // column of 12.
    std::vector<rep::Column> kolonnas =
        PasutRekinaKolonnas("Mērv.", m_iepakojumi ? 31.0 : 44.0, "lbCenaCap", "lbSummaCap");
    if (m_iepakojumi)
        kolonnas.insert(kolonnas.begin() + 3,
                        {.caption = "Iepak.", .field = "Iepakojumi", .width = 12, .align = Qt::AlignRight});
    Tabula = rep::addTable(QuickRep1, kolonnas, {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;

    rep::Band* sb = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 31);
    sb->frame.top = true;
    rep::Element* bt = sb->addLabel(QStringLiteral("BrivTekstsBeigas"), 0, 1, 58, 4.5, QString());
    bt->font = f9;
    bt->stretch = true;
    // One line of the totals block: caption at 125 and value at 166, right-aligned and ending at
    // 190, the right edge the other bands keep to.
    auto kopRinda = [&](const char* capNos, const QString& cap, const char* valNos, double y, bool trekns) {
        const QFont f = trekns ? b9 : f9;
        sb->addLabel(QString::fromLatin1(capNos), 125, y, 40, 4.5, cap)->font = f;
        rep::Element* e = sb->addLabel(QString::fromLatin1(valNos), 166, y, 24, 4.5, QString());
        e->font = f;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kopRinda("lbPrecuSummaCap", QStringLiteral("Preču summa bez PVN"), "PrecuSumma", 1, false);
    sb->addLabel(QStringLiteral("lbBezPvn"), 92, 1, 32, 4.5, QStringLiteral("Bez PVN 0.000"))->font = f9;
    kopRinda("lbAtlaideCap", QStringLiteral("Atlaide"), "AtlaideSumma", 5.5, false);
    kopRinda("lbArAtlaidiCap", QStringLiteral("Kopā ar atlaidi"), "BezPvnSumma", 10, false);
    kopRinda("lbPvnCap", QString(), "PvnSumma", 14.5, false);
    const std::tuple<const char*, double, double> sadalijums[] = {
        {"lbPvnSamCap", 59, 17}, {"lbPvnSam", 77, 13}, {"lbPvnStdCap", 91, 17}, {"lbPvnStd", 109, 15}};
    for (const auto& [nos, x, w] : sadalijums)
        sb->addLabel(QString::fromLatin1(nos), x, 14.5, w, 4.5, QString())->font = f9;
    sb->addShape(QStringLiteral("shpKopa"), 125, 19.5, 65, 0.5, rep::ShapeKind::HLine);
    kopRinda("lbKopaCap", QStringLiteral("Kopējā summa EUR"), "KopSumma", 20.5, true);
    sb->addLabel(QStringLiteral("lbSumLatCap"), 0, 26, 33, 4.5, QStringLiteral("Summa apmaksai :"))->font =
        f9;
    rep::Element* sl = sb->addLabel(QStringLiteral("SumLatVal"), 34, 26, 156, 4.5, QString());
    sl->font = b9;
    sl->font.setItalic(true);
    sl->stretch = true;

    rep::Band* par = sb->addChild(QStringLiteral("bndParaksts"), 16);
    par->addLabel(QStringLiteral("lbIzsniedza"), 0, 2, 150, 4.5, QString())->font = b9;
    par->addLabel(QStringLiteral("lbParDatums"), 0, 6.5, 150, 4.5,
                  QStringLiteral("Datums :________________________________"))
        ->font = b9;
    par->addLabel(QStringLiteral("lbParaksts"), 0, 11, 150, 4.5,
                  QStringLiteral("Paraksts :________________________________"))
        ->font = b9;
    rep::Band* e = par->addChild(QStringLiteral("bndElektroniski"), 7);
    e->addLabel(QStringLiteral("lbElektroniski"), 0, 1.5, 190, 4.5,
                QStringLiteral("Rēķins sagatavots elektroniski un ir derīgs bez paraksta"))
        ->font = f9;
}

void TPrPasutijumiRekins::QuickRep1BeforePrint() {
    SaktIzdruku();
    // The captions below read from this result, so it has to be opened first. The choice of
    // quantity part decides whether the totals fields hold order totals or line amounts, and
    // summas must follow the same choice.
    AtvertRinduSql(kVirsraksts + (ApstiprinatieDaudzumi ? kApstiprinatas : kGlabatas) + kPamats,
                   PasutRinduKartiba(RinduKartiba));

    m_numurs = PasutijumaNumurs(rinda("PZ_SERIJA").toString(), rinda("NR_PAVADZ").toString());
    // Back to the default state, since a print for another order may have switched these two bands
    // the other way.
    josla("bndMaksatajs")->enabled = false;
    josla("bndAtdalitajs")->enabled = true;

    // title and captions by the order's direction
    const QString virsPieg = Isi2(QStringLiteral("PASUT_HEAD_PIEG")).toString();
    // A heading from the settings wins over the built-in ones, and then DrukasVeids no longer
    // affects the title.
    const QString virsPirc = Isi2(QStringLiteral("PASUT_HEAD_PIRC")).toString();
    QString virsraksts;
    // 1 means an order to a supplier, so the sending side is captioned as orderer and the other
    // party as supplier. Otherwise the order comes from a buyer and the first party is the sender.
    if (rinda("PIEGADPIRCEJS").toInt() == 1) {
        if (!virsPieg.isEmpty())
            virsraksts = virsPieg + QLatin1Char(' ') + m_numurs;
        else
            virsraksts = (DrukasVeids == 3 ? QStringLiteral("Kvīts (iekšējais lietošanai) ")
                                           : QStringLiteral("PASŪTĪJUMS ")) +
                         m_numurs;
        el("NosutGNOS")->caption = QStringLiteral("Pasūtītājs :");
        el("SanGNOS")->caption = QStringLiteral("Piegādātājs :");
    } else {
        if (!virsPirc.isEmpty())
            virsraksts = virsPirc + QLatin1Char(' ') + m_numurs;
        else
            virsraksts = (DrukasVeids == 2   ? QStringLiteral("RĒĶINS - ")
                          : DrukasVeids == 3 ? QStringLiteral("KVĪTS (iekšējai lietošanai) ")
                                             : QStringLiteral("PASŪTĪJUMS - ")) +
                         m_numurs;
        el("NosutGNOS")->caption = QStringLiteral("Nosūtītājs :");
        const QString maksatajs = rinda("MAKSATAJS").toString();
        // Without a separate payer the client is captioned as payer. With one, the client becomes
        // the receiver and the payer's band takes the place of the separator.
        if (maksatajs.isEmpty()) {
            el("SanGNOS")->caption = QStringLiteral("Maksātājs :");
        } else {
            el("SanGNOS")->caption = QStringLiteral("Saņēmējs :");
            josla("bndMaksatajs")->enabled = true;
            el("MaksatajsVal")->caption = maksatajs;
            josla("bndAtdalitajs")->enabled = false;
        }
    }
    el("TitleTXT")->caption = virsraksts;
    const QDateTime datums = rinda("DATUMS").toDateTime();
    el("lbIzrDatums")->caption = QStringLiteral("Izrakst.datums : ") + core::dateText(datums.date());

    // The captions follow the same option that the price fields read, so headings and figures
    // agree.
    el("lbCenaCap")->caption =
        CenaArAtlaidi ? QStringLiteral("Cena bez PVN ar atl.") : QStringLiteral("Cena bez PVN bez atl.");
    el("lbSummaCap")->caption = CenaArAtlaidi ? QStringLiteral("Summa bez PVN ar atlaidi")
                                              : QStringLiteral("Summa bez PVN bez atlaides");
    josla("bndParaksts")->enabled = !Elektroniski;
    josla("bndElektroniski")->enabled = Elektroniski;

    rekviziti(rinda("ISNODALAUZ").toInt());
    el("PRECE")->charset = IrKrievuFonts(Savienojums());

    // issuer line
    if (DrukasVeids == 3) {
        // A receipt is signed by hand with name and date. izsniedzejaRinda hides the last two
        // lines, so they are switched on again here in case an invoice was printed before.
        el("lbIzsniedza")->caption = QStringLiteral("Uzvārds :________________________________");
        el("lbParDatums")->enabled = true;
        el("lbParaksts")->enabled = true;
    } else {
        izsniedzejaRinda();
    }

    // price format
    m_cenasMaska = cenasMaska();
    // The mask is also kept in m_cenasMaska, because summas prints the goods sum with it; prices
    // and that sum then show equal decimals.
    for (const char* f : {"CENAARPVN", "ShCena", "ShSumma"})
        el(f)->mask = m_cenasMaska;

    // the due date and the payment kind
    QString apmLidz;
    if (DrukasVeids == 3) {
        apmLidz = QStringLiteral("Apmaksas noteikumi : Skaidra nauda");
    } else if (const QDate d = rinda("APM_LIDZ").toDateTime().date();
               d.isValid() && d > QDate(1899, 12, 30)) {
        // A date not later than the lower bound counts as unset and leaves the whole line empty;
        // one at or past the upper bound prints the caption without a date.
        apmLidz =
            QStringLiteral("Apmaksāt līdz : ") + (d < QDate(3000, 12, 31) ? core::dateText(d) : QString());
    }
    el("lbApmLidz")->caption = apmLidz;
    el("lbApmNoteikumi")->caption = QStringLiteral("Apmaksas noteikumi:") +
                                    ApmKontaDati(Savienojums(), rinda("ISAPMAKSVEIDS").toInt(), 1).toString();

    summas();
}

// Fills sender and receiver. RekvizitiNo 2 prints the department's name and details, 3 the firm's
// name with the department's details, and other values take the sender from the firm's settings.
// nodalaUz matters only in the first two cases.
void TPrPasutijumiRekins::rekviziti(int nodalaUz) {
    const int nodala = rinda("ISNODALA").toInt();
    const QString strvAdrese = struktVienibasAdrese(Savienojums(), rinda("ISKLSTRV").toInt());
    const QString banka = GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), rinda("ISBANKA").toInt(),
                                          QStringLiteral("GNOS"));
    auto set = [this](const char* nos, const QString& v) { el(nos)->caption = v; };
    QString banka2, banka3;
    if (RekvizitiNo == 2 || RekvizitiNo == 3) {
        const Nodala n = lasitNodalu(Savienojums(), nodala);
        set("NosutNos", RekvizitiNo == 2 ? n.gnos : Isi(QStringLiteral("ISIORGNOS")).toString());
        set("NosutAdrese", n.adrese);
        set("NosutTirdzAdrese", n.tirdznAdr);
        set("NosutRegNr", n.regNr);
        set("NosutNodNr", n.nodoklaNr);
        set("NosutBanka", n.banka);
        set("NosutKonts", n.konts);
        set("NosutBanka2", banka2 = n.banka2);
        set("NosutKonts2", n.konts2);
        set("NosutBanka3", banka3 = n.banka3);
        set("NosutKonts3", n.konts3);
        // a receiving department above the reserved keys receives in the client's place
        const bool uzNodalu = nodalaUz > 10;
        // With nodalaUz 11 the department is read; with 10 it is not, and the client's own details
        // print. The client's name is replaced only for RekvizitiNo 2; for 3 it stays even when
        // the registration and bank details come from the department.
        const Nodala uz = uzNodalu ? lasitNodalu(Savienojums(), nodalaUz) : Nodala{};
        set("SanNos", RekvizitiNo == 2 && uzNodalu ? uz.gnos : rinda("KLIENTS").toString());
        set("SanAdrese", strvAdrese.isEmpty() || !uzNodalu ? rinda("ADRESE").toString() : uz.adrese);
        set("SanPiegAdrese", uzNodalu ? uz.tirdznAdr : rinda("ADRESE2").toString());
        set("SanRegNr", uzNodalu ? uz.regNr : rinda("REGNR").toString());
        set("SanPvnKods", uzNodalu ? uz.nodoklaNr : rinda("PVNKODS").toString());
        set("SanBanka", uzNodalu ? uz.banka : banka);
        set("SanKonts", uzNodalu ? uz.konts : rinda("KONTS").toString());
    } else {
        // The captions are written first and then read back, because here the bank names come from
        // the settings and not from a department row.
        sutitajsNoFirmas();
        banka2 = el("NosutBanka2")->caption;
        banka3 = el("NosutBanka3")->caption;
        set("SanNos", rinda("KLIENTS").toString());
        set("SanAdrese", rinda("ADRESE").toString());
        set("SanPiegAdrese", strvAdrese.isEmpty() ? rinda("ADRESE2").toString() : strvAdrese);
        set("SanRegNr", rinda("REGNR").toString());
        set("SanPvnKods", rinda("PVNKODS").toString());
        set("SanBanka", banka);
        set("SanKonts", rinda("KONTS").toString());
    }
    josla("bndBanka2")->enabled = !banka2.isEmpty();
    josla("bndBanka3")->enabled = !banka3.isEmpty();
}

// Fills the totals and what depends on them: the VAT split, the prepayments, the payment
// conditions and the closing text. The discount is summed from the lines in both modes, while the
// total, the VAT and the net sum switch between summed lines and stored values with
// ApstiprinatieDaudzumi.
void TPrPasutijumiRekins::summas() {
    // sums over the printed lines; the stored totals sit on every row
    double bezPvn = 0, atlaide = 0, kops = 0, pvn = 0, arAtlaidi = 0;
    for (int i = 0; i < ReportSQL.count(); ++i) {
        ReportSQL.setRow(i);
        bezPvn += ReportSQL.field(QStringLiteral("BezPVN")).asDouble();
        atlaide += ReportSQL.field(QStringLiteral("SumAtlaide")).asDouble();
        // This sum and the next two mean something only for confirmed quantities; with stored
        // totals a 100.00 order of three lines would reach 300.00 here, so they are not used then.
        kops += ReportSQL.field(QStringLiteral("KOPSUMMA")).asDouble();
        pvn += ReportSQL.field(QStringLiteral("PVNSUMMA")).asDouble();
        arAtlaidi += ReportSQL.field(QStringLiteral("BEZPVNSUMMA")).asDouble();
    }
    // The loop leaves the dataset on the last row, while the order-wide values are read from the
    // first.
    ReportSQL.first();
    const bool irRindas = !ReportSQL.isEmpty();
    // One figure for the amount to pay, the prepayments and the payment conditions, so that all of
    // them follow the mode printed.
    const double kopsumma = ApstiprinatieDaudzumi ? kops : rinda("KOPSUMMA").toDouble();
    el("KopSumma")->caption =
        ApstiprinatieDaudzumi ? core::formatFloat(u"0.00", kops) : PasutSumma(rinda("KOPSUMMA"));
    el("PvnSumma")->caption =
        ApstiprinatieDaudzumi ? core::formatFloat(u"0.00", pvn) : PasutSumma(rinda("PVNSUMMA"));
    el("BezPvnSumma")->caption =
        ApstiprinatieDaudzumi ? core::formatFloat(u"0.00", arAtlaidi) : PasutSumma(rinda("BEZPVNSUMMA"));
    el("AtlaideSumma")->caption = core::formatFloat(u"#0.000", atlaide);
    // Rounded to money before SumLat, as a sum of line amounts can carry more decimals than the
    // printed total. Without lines the text stays empty.
    el("SumLatVal")->caption =
        irRindas ? SumLat(core::roundMoney(kopsumma), QString(), QString()) : QString();

    // VAT split
    const PvnSadalijums p = PvnSadalit(PasutijumaLikmesPvn(Savienojums(), PasutijumaIsn, 5),
                                       PasutijumaLikmesPvn(Savienojums(), PasutijumaIsn, 12),
                                       rinda("PVNSUMMA").toDouble(), FormasFirma(*this).DEF_PVN);
    pvnRakstit(p);

    // prepayments
    const bool dokumenti = Isi2(QStringLiteral("IZRAPMATSIFR")).toString() == QLatin1String("T");
    // With the setting off the band is hidden and the prepayments are not even queried.
    josla("bndApmaksasDok")->enabled = dokumenti;
    if (dokumenti)
        el("lbApmaksasDok")->caption =
            ApmaksasDokumentuTeksts(PasutijumaPriekssamaksas(Savienojums(), PasutijumaIsn),
                                    rinda("APMAKS_DOK").toString(), rinda("APMAKS_SUM").toDouble(), kopsumma);

    apmaksasNosacijumi(kopsumma);

    // closing texts and the goods sum
    el("BrivTekstsBeigas")->caption = QString();
    // Captions live on between prints, so the reverse-VAT parts are reset here before the branch
    // below may set them again.
    el("lbBezPvn")->enabled = false;
    el("lbPrecuSummaCap")->caption = QStringLiteral("Preču summa bez PVN");
    // For reverse VAT the goods sum is split: marked goods worth 100 and other goods worth 40
    // print 100.000 in the sum line and 40.000 beside it.
    if (rinda("PVN_REVERSS").toString() == QLatin1String("T")) {
        el("BrivTekstsBeigas")->caption = ReversaTeksts(reversaVeids(Savienojums(), PasutijumaIsn));
        el("lbPrecuSummaCap")->caption = QStringLiteral("PVN apgrieztais *");
        el("lbBezPvn")->enabled = true;
        el("lbBezPvn")->caption =
            QStringLiteral("Bez PVN ") +
            core::formatFloat(u"0.000", reversaSumma(Savienojums(), PasutijumaIsn, false));
        el("PrecuSumma")->caption =
            core::formatFloat(u"0.000", reversaSumma(Savienojums(), PasutijumaIsn, true));
    } else {
        // With the setting at T no closing text prints. Otherwise the order's own comment goes
        // first, and the firm's standard text stands in when there is none.
        if (Isi2(QStringLiteral("IZRNEDRUKATKOMENT")).toString() != QLatin1String("T")) {
            const QString koment = rinda("KOMENTARS").toString();
            el("BrivTekstsBeigas")->caption =
                koment.isEmpty() ? Isi(QStringLiteral("ISIIZRTEXTSBEIGAS")).toString() : koment;
        }
        el("PrecuSumma")->caption = core::formatFloat(m_cenasMaska, bezPvn);
    }
}

// The firm's details sit behind two readers: the main ones come through Isi, the second and third
// bank through Isi2, hence the two lists.
void TPrPasutijumiRekins::sutitajsNoFirmas() {
    const std::pair<const char*, const char*> lauki[] = {
        {"NosutNos", "ISIORGNOS"},     {"NosutAdrese", "ISIORGADR"}, {"NosutTirdzAdrese", "ISIORGTIRADR"},
        {"NosutRegNr", "ISIREGNR"},    {"NosutNodNr", "ISINOD_NR"},  {"NosutBanka", "ISIBANKNOS"},
        {"NosutKonts", "ISINORREKINS"}};
    for (const auto& [nos, kol] : lauki)
        el(nos)->caption = Isi(QString::fromLatin1(kol)).toString();
    const std::pair<const char*, const char*> lauki2[] = {{"NosutBanka2", "ISIBANKNOS2"},
                                                          {"NosutKonts2", "ISINORREKINS2"},
                                                          {"NosutBanka3", "ISIBANKNOS3"},
                                                          {"NosutKonts3", "ISINORREKINS3"}};
    for (const auto& [nos, kol] : lauki2)
        el(nos)->caption = Isi2(QString::fromLatin1(kol)).toString();
    josla("bndBanka2")->enabled = !el("NosutBanka2")->caption.isEmpty();
    josla("bndBanka3")->enabled = !el("NosutBanka3")->caption.isEmpty();
}

void TPrPasutijumiRekins::izsniedzejaRinda() {
    QString izsniedza = QStringLiteral("Izsniedza :________________________________");
    const QString vards = FormasLietotajs(*this).LietotajaPilnaisVards;
    // The user's full name follows the signature line in brackets, unless it is empty or
    // BezIzsniedzeja asks for none.
    if (!vards.isEmpty() && !BezIzsniedzeja) izsniedza += QLatin1Char('(') + vards + QLatin1Char(')');
    el("lbIzsniedza")->caption = izsniedza;
    el("lbParDatums")->enabled = false;
    el("lbParaksts")->enabled = false;
}

void TPrPasutijumiRekins::apmaksasNosacijumi(double kopsumma) {
    const QString termini = rinda("APMNOTTERMINI").toString();
    josla("bndNosacijumi")->enabled = !termini.isEmpty();
    // The terms become text lines worked out from the total and the due date, joined by line
    // breaks; the label stretches to hold them. Empty terms clear the text as well as hiding the
    // band.
    el("mmNosacijumi")->caption =
        termini.isEmpty() ? QString()
                          : ApmaksasNosacijumuRindas(termini, kopsumma, rinda("APM_LIDZ").toDateTime().date())
                                .join(QLatin1Char('\n'));
}

// The VAT line's caption is written in either case, while the four split cells show only when
// there is a split. Their enabled flag is set both ways, so a later order without a split hides
// them again.
void TPrPasutijumiRekins::pvnRakstit(const PvnSadalijums& p) {
    el("lbPvnCap")->caption = p.kopaParaksts;
    const std::pair<const char*, QString> sadalijums[] = {{"lbPvnSamCap", p.samazinataParaksts},
                                                          {"lbPvnSam", p.samazinata},
                                                          {"lbPvnStdCap", p.standartaParaksts},
                                                          {"lbPvnStd", p.standarta}};
    for (const auto& [nos, v] : sadalijums) {
        el(nos)->caption = v;
        el(nos)->enabled = p.sadalits;
    }
}
