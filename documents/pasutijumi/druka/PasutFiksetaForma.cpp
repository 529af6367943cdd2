/*
 * Prints an order in one of several fixed layouts, chosen once by m_veids. The constructor sets
 * number formats and calculated fields and then builds the bands; QuickRep1BeforePrint reads the
 * settings and the lines on every run and fills in the captions. The functions at the top give the
 * query, the columns and the header rows of a layout, and they are tied together by field names: a
 * column's field must be an alias of the query or a calculated field of the constructor. A change
 * to a layout therefore usually touches several of the switches over Veids.
 */
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace {

using Veids = TPasutFiksetaForma::Veids;

// Order and client columns repeat on every line, which lets rinda read them from the first one.
// The text ends in a comma, so the layout's own list has to follow and must itself end without
// one.
const QString kKopejieLauki = QStringLiteral(
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPRC.ISN, O_PASPRC.ISPASPAV, O_PASPRC.DAUDZUMS, "
    "N_DEPART.GNOS NODALA, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
    "N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_PASPAV.KOPSUMMA, "
    "O_PASPAV.PIEGADPIRCEJS, O_PASPAV.KOMENTARS, ");

// Price with VAT after the signed discount: a price of 10, rate 21 and ATLAIDE -10 give
// 10*1.21*0.9 = 10.89, and quantity 2 makes SUMMAARPVN 21.78. A missing rate or discount counts as
// 0. Nothing is rounded here, and the trailing comma means another field must follow.
const QString kCenaArPvn = QStringLiteral(
    "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENAARPVN, "
    "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/"
    "100)*O_PASPRC.DAUDZUMS "
    "SUMMAARPVN, ");

QString papildusLauki(Veids v) {
    switch (v) {
    case Veids::Auto:
        // This layout fills PRECE from GNOS2, the others from GNOS; the shared alias lets the rest
        // of the code treat them alike.
        return QStringLiteral("N_KLPREC.GNOS2 PRECE, ") + kCenaArPvn +
               QStringLiteral(
                   "N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLIENT.TELEFONS, O_PASPAV.APM_LIDZ, "
                   "N_KL_STRV.GNOS MODELIS, N_KL_STRV.ADRESE SASIJAS_NR, N_KL_STRV.NOZARE VALSTS_NR");
    case Veids::Zukor:
        // LITRAZA and BRUTTO are already multiplied by the quantity here, and SUMMA comes from
        // NEWIEPCENA, not from the order's price. In the Wombar query LITRAZA is the value of one
        // unit and LITRAZ_SUM the line's total.
        return QStringLiteral(
            "N_KLPREC.GNOS PRECE, N_KLPREC.NEWIEPCENA, N_KLPREC.NEWIEPCENA*O_PASPRC.DAUDZUMS SUMMA, "
            "N_KLPREC.LITRAZA*O_PASPRC.DAUDZUMS LITRAZA, N_KLPREC.BRUTOSVARS*O_PASPRC.DAUDZUMS BRUTTO, "
            "O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, O_PASPRC.ISSERTIF, N_KLPREC.ARTIKULS, O_PASPAV.PVNSUMMA, "
            "O_PASPAV.BEZPVNSUMMA");
    case Veids::Dromlin:
        // CENAARPVN leaves the discount out in this query, unlike kCenaArPvn; the discounted price
        // is CENAARPVNARATL. CENA and ATLAIDE are also needed by the calculated fields of
        // PasutCenuLauki.
        return QStringLiteral(
            "N_KLPREC.GNOS PRECE, O_PASPRC.CENA, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100) "
            "CENAARPVN, "
            "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) "
            "CENAARPVNARATL, "
            "O_PASPRC.NODOKLIS, O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, "
            "O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA");
    case Veids::Wombar:
        return QStringLiteral("N_KLPREC.GNOS PRECE, ") + kCenaArPvn +
               QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, N_KLPREC.LITRAZA, "
                              "N_KLPREC.LITRAZA*O_PASPRC.DAUDZUMS LITRAZ_SUM, O_PASPAV.APM_LIDZ, "
                              "O_PASPRC.PIEZIMES");
    case Veids::Norbek:
        // PIEZIMES is not a printed column; the calculated field Veidi is cut out of it.
        return QStringLiteral("N_KLPREC.GNOS PRECE, ") + kCenaArPvn +
               QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, O_PASPAV.APM_LIDZ, "
                              "O_PASPRC.PIEZIMES");
    case Veids::Artik12:
        return QStringLiteral("N_KLPREC.GNOS PRECE, ") + kCenaArPvn +
               QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.INOS, O_PASPAV.APM_LIDZ");
    case Veids::Artik17:
        // Articles 7, 3 and 4 are all read, because which of them is printed is decided later,
        // when the calculated fields ask artikuli34().
        return QStringLiteral("N_KLPREC.GNOS PRECE, ") + kCenaArPvn +
               QStringLiteral(
                   "N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS7, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, "
                   "N_KLPREC.INOS, O_PASPAV.APM_LIDZ");
    }
    return {};
}

// Carries no ORDER BY, since AtvertRinduSql appends one, and leaves :ISN for it to bind. The
// tables are joined by equality: a line whose goods are not found drops out, and an order whose
// department or client is not found yields no lines at all.
QString vaicajums(Veids v) {
    const bool autoForma = v == Veids::Auto;
    // the car is the client's structural unit: an order without one has no lines on this form
    return kKopejieLauki + papildusLauki(v) +
           QStringLiteral(" FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT") +
           (autoForma ? QStringLiteral(", N_KL_STRV") : QString()) +
           QStringLiteral(" WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
                          "O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND "
                          "O_PASPAV.ISN = :ISN") +
           (autoForma ? QStringLiteral(" AND O_PASPAV.ISKLSTRV = N_KL_STRV.ISN") : QString());
}

// Captions are read as UTF-8, field names and masks as Latin-1. DAUDZUMS and the prices with VAT
// pass no mask; their formats are set on ReportSQL in the constructor.
rep::Column pa(const char* caption, const char* field, double width, const char* mask = "") {
    return {.caption = QString::fromUtf8(caption),
            .field = QString::fromLatin1(field),
            .width = width,
            .align = Qt::AlignRight,
            .mask = QString::fromLatin1(mask)};
}
rep::Column kr(const char* caption, const char* field, double width, bool stretch = false) {
    return {.caption = QString::fromUtf8(caption),
            .field = QString::fromLatin1(field),
            .width = width,
            .stretch = stretch};
}

// The widths in a layout add up to between 183 and 185, against the 190 that the title and totals
// use, so a wider column has to take its room from another.
std::vector<rep::Column> kolonnas(Veids v) {
    switch (v) {
    case Veids::Auto:
        return {kr("2. Artikuls", "ARTIKULS2", 25), kr("Zovade 2. nosaukums", "PRECE", 61, true),
                kr("Mērvien.", "MERVIENIBA", 15),   pa("Cena ar PVN ar atlaidi", "CENAARPVN", 28),
                pa("Daudzums", "DAUDZUMS", 26),     pa("Summa ar PVN un atlaidi", "SUMMAARPVN", 30)};
    case Veids::Zukor:
        // shPrecNos is calculated in the constructor from the goods name and the certificate, so
        // it is not found in the query.
        return {kr("Artikuls", "ARTIKULS", 20),
                kr("Zovade nosaukums / Sertifikāts", "shPrecNos", 52, true),
                kr("Mērvien.", "MERVIENIBA", 13),
                pa("Daudzums", "DAUDZUMS", 18),
                pa("Tilpuma summa", "LITRAZA", 18),
                pa("Svara summa", "BRUTTO", 18),
                pa("Jaunā iepirkuma cena", "NEWIEPCENA", 22),
                pa("Jaunā iepirkuma summa", "SUMMA", 22)};
    case Veids::Dromlin:
        return {kr("Artikuls", "ARTIKULS", 20),
                kr("Zovade nosaukums", "PRECE", 50, true),
                kr("Mērvien.", "MERVIENIBA", 13),
                pa("Daudzums", "DAUDZUMS", 18),
                pa("Cena ar PVN bez atlaides", "CENAARPVN", 22),
                pa("Atlaide", "ATLAIDE", 14),
                pa("Cena ar PVN ar atlaidi", "CENAARPVNARATL", 22),
                pa("Summa bez PVN", "BezPVN", 24)};
    case Veids::Wombar:
        return {kr("1. Artikuls", "ARTIKULS", 20),    kr("Zovade nosaukums", "PRECE", 46, true),
                kr("Mērvien.", "MERVIENIBA", 13),     pa("Cena ar PVN ar atlaidi", "CENAARPVN", 22),
                pa("Daudzums", "DAUDZUMS", 18),       pa("Summa ar PVN un atlaidi", "SUMMAARPVN", 25),
                pa("Litrāža", "LITRAZA", 16, "0.00"), pa("Litrāžas summa", "LITRAZ_SUM", 23, "0.00")};
    case Veids::Norbek: {
        // kr leaves the alignment at its default, so centring is set on the finished column.
        rep::Column veidi = kr("Veidu sk * Skaits veidā", "Veidi", 24);
        veidi.align = Qt::AlignHCenter;
        return {kr("1. Artikuls", "ARTIKULS", 20),
                kr("2. Artikuls", "ARTIKULS2", 20),
                kr("Zovade nosaukums", "PRECE", 50, true),
                pa("Cena ar PVN ar atlaidi", "CENAARPVN", 22),
                veidi,
                pa("Daudzums", "DAUDZUMS", 20),
                pa("Summa ar PVN un atlaidi", "SUMMAARPVN", 28)};
    }
    case Veids::Artik12:
        return {kr("1. Artikuls", "ARTIKULS", 22),
                kr("2. Artikuls", "ARTIKULS2", 22),
                kr("Zovade nosaukums", "PRECE", 55, true),
                kr("Mērvien.", "MERVIENIBA", 14),
                pa("Cena ar PVN ar atlaidi", "CENAARPVN", 24),
                pa("Daudzums", "DAUDZUMS", 20),
                pa("Summa ar PVN un atlaidi", "SUMMAARPVN", 27)};
    case Veids::Artik17: {
        // Both headings change with artikuli34(), so they get names under which
        // QuickRep1BeforePrint can find them; the captions given here are replaced in every run.
        rep::Column a7 = kr("7. artikuls", "ShArtikuls7", 30);
        a7.captionName = QStringLiteral("lbArtikuls7Cap");
        rep::Column p = kr("Zovade nosaukums", "ShPrece", 86, true);
        p.captionName = QStringLiteral("lbPreceCap");
        return {kr("1. Artikuls", "ARTIKULS", 25), a7, p, kr("Mērvien.", "MERVIENIBA", 18),
                pa("Daudzums", "DAUDZUMS", 26)};
    }
    }
    return {};
}

// The header lines of each form below the requisites: caption and field (empty field: caption only).
std::vector<std::pair<const char*, const char*>> galvasRindas(Veids v) {
    // The number of rows returned also sets the height of the title band in veidotJoslas, so a row
    // can be added here without changing a size there.
    switch (v) {
    case Veids::Auto:
        return {{"Telefons :", "TELEFONS"},         {"Modelis :", "MODELIS"},
                {"Šasijas numurs :", "SASIJAS_NR"}, {"Valsts numurs :", "VALSTS_NR"},
                {"Apmaksāt līdz :", "APM_LIDZ"},    {"Piezīmes :", "KOMENTARS"}};
    case Veids::Zukor:
    case Veids::Dromlin:
        return {{"Piezīmes :", ""}};
    default:
        return {{"Apmaksāt līdz :", "APM_LIDZ"}, {"Piezīmes :", ""}};
    }
}

// Keeps a calculated text within the size declared for its field in addCalcField; the two numbers
// have to be changed together. A shorter text passes unchanged.
QString griezt(const QString& s, int garums) {
    return s.left(garums);
}

} // namespace

// Picks two tagged values out of a line's note: "VEIDU.SK=3|SK.VEIDĀ=12" gives "3*12". With the
// second tag alone the result is "*12", and with neither it is empty.
QString PasutVeidi(const QString& piezimes) {
    static const QString veidi = QStringLiteral("VEIDU.SK="), skaits = QStringLiteral("SK.VEIDĀ=");
    QString r;
    const int v = piezimes.indexOf(veidi);
    if (v >= 0) {
        // up to the first "|" of the note: none, or one before the tag, gives nothing
        const int sak = v + veidi.size();
        const int beigas = piezimes.indexOf(QLatin1Char('|'));
        // In the example the value starts at 9 and the bar stands at 10, so one character is
        // taken. A missing bar gives -1, which is below sak, and this same test rejects it.
        if (beigas >= sak) r = piezimes.mid(sak, beigas - sak);
    }
    const int s = piezimes.indexOf(skaits);
    // No closing bar is looked for here: the rest of the note is taken, and the cut to 20 below
    // limits it.
    if (s >= 0) r += QLatin1Char('*') + piezimes.mid(s + skaits.size());
    return griezt(r, 20);
}

TPasutFiksetaForma::TPasutFiksetaForma(db::Connection& db, const QString& name, const QString& caption,
                                       Veids veids)
    : TPasutDrukasForma(db, name, caption), m_veids(veids) {
    // An order without lines still prints its title and totals; rinda then returns NULL, and the
    // captions have to cope with that.
    QuickRep1.printIfEmpty = true;
    // Formats are registered by field name for all layouts alike, including names that not every
    // query returns, such as CENAARPVNARATL.
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    for (const char* f : {"CENAARPVN", "SUMMAARPVN"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"CENA", "CENAARPVNARATL"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"ATLAIDE", QStringLiteral("#0.00"));
    switch (veids) {
    case Veids::Zukor:
        ReportSQL.addCalcField(QStringLiteral("shPrecNos"), db::FieldType::Text, 200);
        // Runs for the lines as they are calculated and makes one more lookup for a line that has
        // a certificate. Goods "A" with certificate "B" become "A\B"; without a key above 0, or
        // with an empty certificate name, the goods name stays alone.
        ReportSQL.onCalcFields = [this](db::DataSet& d) {
            QString nos = d.field(u"PRECE").asString();
            const int sert = d.field(u"ISSERTIF").asInt();
            if (sert > 0) {
                const QString s =
                    GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), sert, QStringLiteral("GNOS"));
                if (!s.isEmpty()) nos += QLatin1Char('\\') + s;
            }
            d.field(u"shPrecNos").setValue(griezt(nos, 200));
        };
        break;
    case Veids::Dromlin:
        // Passed without arAtlaidi, so ShCena and ShSumma would be undiscounted; this layout uses
        // BezPVN and SumAtlaide. The call also occupies onCalcFields, which leaves no room for a
        // second handler.
        PasutCenuLauki(ReportSQL);
        ReportSQL.setDisplayFormat(u"BezPVN", QStringLiteral("#0.00"));
        break;
    case Veids::Norbek:
        ReportSQL.addCalcField(QStringLiteral("Veidi"), db::FieldType::Text, 20);
        ReportSQL.onCalcFields = [](db::DataSet& d) {
            d.field(u"Veidi").setValue(PasutVeidi(d.field(u"PIEZIMES").asString()));
        };
        break;
    case Veids::Artik17:
        ReportSQL.addCalcField(QStringLiteral("ShArtikuls7"), db::FieldType::Text, 20);
        ReportSQL.addCalcField(QStringLiteral("ShPrece"), db::FieldType::Text, 100);
        // artikuli34() is asked while rows are calculated, and again for the headings in
        // QuickRep1BeforePrint. Its answer must be settled before the query opens and must not
        // change during the run, or headings and contents would disagree.
        ReportSQL.onCalcFields = [this](db::DataSet& d) {
            const QString prece = d.field(u"PRECE").asString();
            if (!artikuli34()) {
                d.field(u"ShArtikuls7").setValue(griezt(d.field(u"ARTIKULS7").asString(), 20));
                d.field(u"ShPrece").setValue(griezt(prece, 100));
                return;
            }
            const QString a4 = d.field(u"ARTIKULS4").asString();
            d.field(u"ShArtikuls7").setValue(griezt(d.field(u"ARTIKULS3").asString(), 20));
            // The article goes in front of the name, so the cut to 100 takes the end of the name
            // and not the article. An empty article adds no leading space.
            d.field(u"ShPrece").setValue(griezt(a4.isEmpty() ? prece : a4 + QLatin1Char(' ') + prece, 100));
        };
        // the title and the firm from the second page on
        QuickRep1.firstPageHeader = false;
        break;
    default:
        break;
    }
    // The bands are built once, here; later runs change captions but add no elements.
    veidotJoslas();
}

void TPasutFiksetaForma::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // The labels stay empty until QuickRep1BeforePrint fills them, and it asks for them under this
    // same layout condition; elsewhere el would throw.
    if (m_veids == Veids::Artik17) {
        rep::Band* ph = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 14);
        rep::Element* t = ph->addLabel(QStringLiteral("lbLapasVirsraksts"), 0, 0, 190, 5, QString());
        t->font = rep::defaultFont(11, true);
        t->align = Qt::AlignHCenter | Qt::AlignTop;
        ph->addLabel(QStringLiteral("lbLapasFirma"), 0, 5.5, 190, 4, QString())->font = f9;
        ph->addLabel(QStringLiteral("lbLapasAdrese"), 0, 9.5, 190, 4, QString())->font = f9;
    }
    const bool tirdzAdrese = m_veids == Veids::Auto || m_veids == Veids::Zukor || m_veids == Veids::Dromlin;
    const auto rindas = galvasRindas(m_veids);
    // The receiver's block starts at 52 and takes nine rows of 4.5, ending at 92.5, so the
    // layout's own rows can begin here.
    const double yGalva = 96;
    // One, two or six header rows make the band 101.5, 106 or 124 high.
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"),
                                     yGalva + 4.5 * double(rindas.size()) + 1);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(13, true);
    v->font.setItalic(true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    // Just the caption of the second address differs between the layouts; its content is the
    // client's ADRESE2 in either case.
    PasutPusuBloki(t, 52, tirdzAdrese ? "Tirdzniecības vietas adrese :" : "Piegādes vietas adrese :");
    double y = yGalva;
    int i = 0;
    for (const auto& [cap, lauks] : rindas) {
        const QString n = QStringLiteral("lbGalva") + QString::number(++i);
        t->addLabel(n + QStringLiteral("Cap"), 0, y, 48, 4.5, QString::fromUtf8(cap))->font = b9;
        // An empty field name leaves the caption without a value beside it.
        if (*lauks) {
            // These are fields bound to the data set, not labels, so QuickRep1BeforePrint does not
            // have to fill them.
            rep::Element* e = t->addField(n, 49, y, 141, 4.5, QString::fromLatin1(lauks));
            e->font = f9;
            // The wrapping in QLatin1String makes this a comparison of text; comparing the bare
            // pointers would compare addresses.
            if (QLatin1String(lauks) == QLatin1String("APM_LIDZ")) e->mask = QStringLiteral("dd.mm.yyyy");
            if (QLatin1String(lauks) == QLatin1String("KOMENTARS")) e->stretch = true;
        }
        y += 4.5;
    }

    Tabula = rep::addTable(QuickRep1, kolonnas(m_veids), {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;

    // The summary band itself is no more than the line closing the table. The totals go into a
    // child band, whose height of 10 is replaced at the end of veidotKopsummas.
    rep::Band* sb = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 1);
    sb->frame.bottom = true;
    veidotKopsummas(sb->addChild(QStringLiteral("bndKopsummas"), 10));
}

// Builds the totals from top to bottom with a running y. kopRinda moves y on by itself, while
// paraksts does not, so two signatures can share a row and the caller steps on afterwards.
void TPasutFiksetaForma::veidotKopsummas(rep::Band* kb) {
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    double y = 1;
    auto kopRinda = [&](const char* capNos, const QString& cap, const char* valNos, bool trekns = false) {
        rep::Element* c = kb->addLabel(QString::fromLatin1(capNos), 110, y, 50, 4.5, cap);
        c->font = trekns ? b9 : f9;
        rep::Element* e = kb->addLabel(QString::fromLatin1(valNos), 161, y, 29, 4.5, QString());
        e->font = trekns ? b9 : f9;
        e->align = Qt::AlignRight | Qt::AlignTop;
        y += 4.5;
        return e;
    };
    // A signature is 95 wide, so a second one on the same row starts at 96.
    auto paraksts = [&](const char* nos, const char* teksts, double x = 0) {
        kb->addLabel(QString::fromLatin1(nos), x, y, 95, 4.5, QString::fromUtf8(teksts))->font = b9;
    };
    switch (m_veids) {
    case Veids::Auto: {
        kopRinda("lbKopaCap", QStringLiteral("Kopējā summa"), "KopSumma", true);
        y += 1;
        const char* punkti[] = {
            "1. Pasūtījuma parakstīšana ir apliecinājums tam ,ka Saņēmējs ir samaksājis  Nosūtītājam avansu "
            "Ls ____ ( _________ latu) apmērā, kas tiek ieskaitīts Zovade cenā.Atlikušo Zovade cenas daļu "
            "Saņemējam ir pienākums samaksāt Zovade saņemšanas brīdī.",
            "2. Līdz atlikušas Zovade cenas daļas samaksai Saņēmējs neiegūst īpašuma tiesības uz Preci.",
            "3. Gadījumā, ja nosūtītājs savas vainas dēļ 90 dienu laikā no pasūtījuma parakstīšanas brīža "
            "nav nodevis Preci Saņēmējam, viņam ir pienākums atmaksāt Saņēmējam 1. punktā paredzēto avansu.",
            "4. Gadījumā, ja Saņēmējs 30 dienu laikā no pasūtījuma izpildes brīža nav samaksājis atlikušo "
            "Zovade cenu, Saņēmējs zaudē tiesības saņemt Preci un atprasīt Nosūtītājam samaksāto avansu, "
            "kas tiek ieturēts kā atlīdzība pr sniegtajiem pakalpojumiem."};
        int i = 0;
        // The points lie 8.5 apart at a height of 8 and may stretch when their text needs more.
        for (const char* p : punkti) {
            rep::Element* e = kb->addLabel(QStringLiteral("lbPunkts") + QString::number(++i), 0, y, 190, 8,
                                           QString::fromUtf8(p));
            e->font = rep::defaultFont(8);
            e->stretch = true;
            y += 8.5;
        }
        y += 2;
        const std::pair<const char*, const char*> pusesRindas[] = {
            {"Pieņēma :________________________________", "Pasūtījumu veica :____________________________"},
            {"Datums:__________________________________", "Datums:_____________________________________"},
            {"Paraksts:_________________________________", "Paraksts:____________________________________"}};
        i = 0;
        for (const auto& [kreisa, laba] : pusesRindas) {
            ++i;
            // The temporary byte array lives until the end of the call, so the pointer taken from
            // it stays valid inside paraksts.
            paraksts(QStringLiteral("lbPienema%1").arg(i).toLatin1().constData(), kreisa);
            paraksts(QStringLiteral("lbPasutija%1").arg(i).toLatin1().constData(), laba, 96);
            y += 5.5;
        }
        break;
    }
    case Veids::Zukor:
        kopRinda("lbPrecuSummaCap", QStringLiteral("Preču summa"), "PrecuSumma");
        y += 3;
        paraksts("lbPasutitajs", "Pasūtītājs : ________________________________");
        y += 4.5;
        break;
    case Veids::Dromlin: {
        kopRinda("lbPrecuSummaCap", QStringLiteral("Preču summa bez PVN"), "PrecuSumma");
        kopRinda("lbAtlaideCap", QStringLiteral("Atlaide"), "AtlaideSumma");
        kopRinda("lbArAtlaidiCap", QStringLiteral("Kopā ar atlaidi"), "BezPvnSumma");
        // Created without a caption because the rate in it comes from the firm's settings in each
        // run.
        kopRinda("lbPvnCap", QString(), "PvnSumma");
        kb->addShape(QStringLiteral("shKopaLinija"), 110, y + 0.2, 80, 0.5, rep::ShapeKind::HLine);
        y += 0.8;
        kopRinda("lbKopaCap", QStringLiteral("Kopējā summa"), "KopSumma", true);
        kb->addLabel(QStringLiteral("lbSumLatCap"), 0, y, 33, 4.5, QStringLiteral("Summa apmaksai :"))->font =
            f9;
        rep::Element* sl = kb->addLabel(QStringLiteral("SumLatVal"), 34, y, 156, 4.5, QString());
        sl->font = b9;
        // The amount in words can be long, so its label may grow in height.
        sl->stretch = true;
        y += 7;
        paraksts("lbVaditajs", "Vadītājs ;________________________________");
        paraksts("lbGramatvedis", "Grāmatvedis :____________________________", 96);
        y += 4.5;
        break;
    }
    case Veids::Wombar:
        kopRinda("lbKopaCap", QStringLiteral("Kopējā summa"), "KopSumma", true);
        // kopRinda has already moved to the next row; stepping back puts the litres total on the
        // same row as the order total. It ends at 109, just before the caption at 110. y goes 1,
        // 5.5, back to 1 and then to 8.5.
        y -= 4.5;
        kb->addLabel(QStringLiteral("LitrazasSumma"), 80, y, 29, 4.5, QString())->font = b9;
        y += 4.5 + 3;
        paraksts("lbVaditajs", "Vadītājs ;________________________________");
        y += 4.5;
        break;
    case Veids::Norbek:
    case Veids::Artik12:
        kopRinda("lbKopaCap", QStringLiteral("Kopējā summa"), "KopSumma", true);
        y += 3;
        paraksts("lbVaditajs", "Vadītājs ;________________________________");
        y += 4.5;
        break;
    // This layout has no totals, just the signature.
    case Veids::Artik17:
        y += 2;
        paraksts("lbVaditajs", "Vadītājs ;________________________________");
        y += 4.5;
        break;
    }
    // The height follows from what was placed: for the layout with the signature alone y ends at
    // 7.5 and the band becomes 8.5 high.
    kb->height = y + 1;
}

// The order matters: settings first, because Isi reads them, then the lines, because rinda and
// rinduSumma read those, and the captions last.
void TPasutFiksetaForma::QuickRep1BeforePrint() {
    SaktIzdruku();
    // the designed queries have no order of their own; entry order keeps the lines stable
    AtvertRinduSql(vaicajums(m_veids), QStringLiteral(" ORDER BY O_PASPRC.ISN"));

    // The flag changes headings, not contents: the upper block still shows the firm and the lower
    // one the client, who is then named as the supplier.
    const bool piegadatajam = rinda("PIEGADPIRCEJS").toInt() == 1;
    // The condition is the flag or the Auto layout, so Auto prints "PASŪTĪJUMS" whatever the flag
    // says, while its party headings still follow the flag.
    const QString virsraksts = piegadatajam || m_veids == Veids::Auto ? QStringLiteral("PASŪTĪJUMS ")
                                                                      : QStringLiteral("RĒĶINS-FAKTŪRA ");
    const db::Value datums = rinda("DATUMS");
    // The number and the date are joined by a dash; an order without a date keeps the dash at the
    // end, as in "PASŪTĪJUMS 17-".
    const QString title = virsraksts + rinda("NR_PAVADZ").toString().trimmed() + QLatin1Char('-') +
                          (datums.isNull() ? QString() : core::dateText(datums.toDateTime().date()));
    el("TitleTXT")->caption = title;
    el("NosutGNOS")->caption = piegadatajam ? QStringLiteral("Pasūtītājs :") : QStringLiteral("Nosūtītājs :");
    el("SanGNOS")->caption = piegadatajam ? QStringLiteral("Piegādātājs :") : QStringLiteral("Saņēmējs :");
    if (m_veids == Veids::Artik17) {
        el("lbLapasVirsraksts")->caption = title;
        el("lbLapasFirma")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
        el("lbLapasAdrese")->caption = Isi(QStringLiteral("ISIORGADR")).toString();
        // The same question that the calculated fields ask, so each heading matches the article
        // printed below it.
        const bool a34 = artikuli34();
        el("lbArtikuls7Cap")->caption = a34 ? QStringLiteral("3. artikuls") : QStringLiteral("7. artikuls");
        el("lbPreceCap")->caption =
            a34 ? QStringLiteral("4. artikuls, Zovade nosaukums") : QStringLiteral("Zovade nosaukums");
    }

    AizpilditPusuBlokus();
    // The goods column has no element name of its own in kolonnas, so it is found under its field
    // name; this choice must follow the field used there.
    const char* precesLauks = m_veids == Veids::Zukor     ? "shPrecNos"
                              : m_veids == Veids::Artik17 ? "ShPrece"
                                                          : "PRECE";
    el(precesLauks)->charset = IrKrievuFonts(Savienojums());

    switch (m_veids) {
    case Veids::Zukor:
        // SUMMA exists in this layout's query alone. The sum is taken over unrounded line values
        // and printed with three decimals.
        el("PrecuSumma")->caption = core::formatFloat(u"#0.000", rinduSumma("SUMMA"));
        break;
    case Veids::Dromlin:
        // The goods sum and the discount are added up from the lines, while the three amounts
        // below them are the ones stored with the order, so differences in rounding can show. The
        // discount keeps its sign: 30 at -5 % prints "-1.500".
        el("PrecuSumma")->caption = core::formatFloat(u"#0.000", rinduSumma("BezPVN"));
        el("AtlaideSumma")->caption = core::formatFloat(u"#0.000", rinduSumma("SumAtlaide"));
        el("BezPvnSumma")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
        el("PvnSumma")->caption = PasutSumma(rinda("PVNSUMMA"));
        el("lbPvnCap")->caption =
            QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
        // Without a stored total the line stays blank instead of spelling out a zero. Rounding to
        // money first keeps the words in line with the two decimals printed above.
        el("SumLatVal")->caption =
            rinda("KOPSUMMA").isNull()
                ? QString()
                : SumLat(core::roundMoney(rinda("KOPSUMMA").toDouble()), QString(), QString());
        break;
    case Veids::Wombar:
        el("LitrazasSumma")->caption = core::formatFloat(u"0.00", rinduSumma("LITRAZ_SUM"));
        break;
    default:
        break;
    }
    // The two layouts left out have no KopSumma label, and el would throw for them.
    if (m_veids != Veids::Zukor && m_veids != Veids::Artik17)
        el("KopSumma")->caption = PasutSumma(rinda("KOPSUMMA"));
}
