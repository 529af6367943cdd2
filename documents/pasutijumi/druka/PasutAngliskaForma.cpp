/*
 * Prints one order in one of four layouts chosen by Veids. The constructor sets formats and
 * calculated fields on ReportSQL and lays out the bands through veidotJoslas; the data comes
 * later, when QuickRep1BeforePrint fills the organisation labels and opens the SQL from
 * angVaicajums. These steps are tied by field names: what a band shows must be selected for that
 * variant or added as a calculated field, so a new column may need changes in all of them.
 */
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Columns.h"

#include <cmath>

namespace {

using AVeids = TPasutAngliskaForma::Veids;

// Each variant adds its own columns to s, and Tezvor also a join to no. The goods name is aliased
// to PRECE in all four, so the bands bind to one name although Tezvor reads GNOS2. The joins are
// inner: a line whose goods row is missing is not printed.
QString angVaicajums(AVeids v) {
    QString s = QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPRC.ISPASPAV, O_PASPRC.DAUDZUMS, "
        "N_KLPREC.ARTIKULS, "
        "N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, N_KLPREC.ARTIKULS6, "
        "N_KLPREC.ARTIKULS7, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, O_PASPAV.KOMENTARS, N_KLPREC.SKKASTE, "
        "O_PASPRC.ARTIKULA_NR, O_PASPRC.ISPRECE, ");
    QString no =
        QStringLiteral(" FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON "
                       "O_PASPRC.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN");
    switch (v) {
    case AVeids::Angliski:
        s += QStringLiteral("N_KLPREC.GNOS PRECE");
        break;
    case AVeids::Tezvor:
        // the agent is joined as the contact person: an order without one prints nothing here
        s += QStringLiteral(
            "N_KLPREC.GNOS2 PRECE, N_KLPREC.MERVIENIBA, N_AGENTS.VARDS_UZV, N_AGENTS.TELEFONS, "
            "N_AGENTS.MAIL");
        no += QStringLiteral(" JOIN N_AGENTS ON O_PASPAV.ISAGENTS = N_AGENTS.ISN");
        break;
    case AVeids::Bilde:
        // ATLAIDE works as a signed percentage added to the price: 10.00 with -20 gives 10 * 0.8 =
        // 8.00, and NULL counts as 0.
        s += QStringLiteral(
            "N_KLPREC.GNOS PRECE, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENA, N_KLPREC.BILDE");
        break;
    case AVeids::Pelvin:
        s += QStringLiteral("N_KLPREC.GNOS PRECE, O_PASPAV.ISKLSTRV");
        break;
    }
    return s + no + QStringLiteral(" WHERE O_PASPAV.ISN = :ISN");
}

rep::Column angKolonna(const char* caption, const char* field, double width, Qt::Alignment a = Qt::AlignLeft,
                       bool stretch = false) {
    return {.caption = QString::fromUtf8(caption),
            .field = QString::fromLatin1(field),
            .width = width,
            .align = a,
            .stretch = stretch};
}

} // namespace

QString ArtikulaKolonna(int artikulaNr) {
    // Index 0 and 1 both give ARTIKULS, and a number outside 0 to 7 never reaches the table. The
    // calculated shArtikuls reads the row by the returned name, so angVaicajums must select every
    // name listed here.
    static const char* const kolonnas[] = {"ARTIKULS",  "ARTIKULS",  "ARTIKULS2", "ARTIKULS3",
                                           "ARTIKULS4", "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"};
    return QString::fromLatin1(artikulaNr >= 0 && artikulaNr <= 7 ? kolonnas[artikulaNr] : "ARTIKULS");
}

// With 25 pieces and 12 per package, floor(25 / 12) gives 2 packages and 25 - 2 * 12 leaves 1
// piece.
Iepakojums IepakojumiUnGabali(double daudzums, double skKaste) {
    const int s = int(std::lround(skKaste));
    Iepakojums r;
    // A package size that rounds to 0, such as 0.4, skips the division, and the whole quantity
    // goes to pieces: 25 gives 0 packages and 25 pieces.
    r.iepakojumi = s >= 1 ? int(std::floor(daudzums / s)) : 0;
    r.gabali = int(std::lround(daudzums)) - r.iepakojumi * s;
    return r;
}

TPasutAngliskaForma::TPasutAngliskaForma(db::Connection& db, const QString& name, const QString& caption,
                                         Veids veids)
    : TPasutDrukasForma(db, name, caption), m_veids(veids) {
    ReportSQL.setDisplayFormat(u"DAUDZUMS",
                               veids == AVeids::Pelvin ? QStringLiteral("#0") : QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"SKKASTE", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("0.000"));
    // These are the variants whose columns use shArtikuls in veidotJoslas; Bilde prints ARTIKULS
    // directly and Tezvor prints no article.
    if (veids == AVeids::Angliski || veids == AVeids::Pelvin) {
        ReportSQL.addCalcField(QStringLiteral("shArtikuls"), db::FieldType::Text, 50);
        if (veids == AVeids::Pelvin) {
            ReportSQL.addCalcField(QStringLiteral("Iepakojumi"), db::FieldType::Integer);
            ReportSQL.addCalcField(QStringLiteral("Gabali"), db::FieldType::Integer);
            ReportSQL.addCalcField(QStringLiteral("StrukturvAdrese"), db::FieldType::Text, 200);
        }
        ReportSQL.onCalcFields = [this, veids](db::DataSet& d) {
            d.field(u"shArtikuls")
                .setValue(d.field(ArtikulaKolonna(d.field(u"ARTIKULA_NR").asInt())).asString());
            // Angliski stops here: its SELECT has no ISKLSTRV, and the three fields below are
            // added for Pelvin alone.
            if (veids != AVeids::Pelvin) return;
            const Iepakojums i =
                IepakojumiUnGabali(d.field(u"DAUDZUMS").asDouble(), d.field(u"SKKASTE").asDouble());
            d.field(u"Iepakojumi").setValue(i.iepakojumi);
            d.field(u"Gabali").setValue(i.gabali);
            // A zero ISKLSTRV gives an empty address without a lookup. Longer addresses are cut to
            // 200, the size StrukturvAdrese was added with.
            const int strv = d.field(u"ISKLSTRV").asInt();
            d.field(u"StrukturvAdrese")
                .setValue(strv ? GetNotUseString(Savienojums(), QStringLiteral("N_KL_STRV"), strv,
                                                 QStringLiteral("ADRESE"))
                                     .left(200)
                               : QString());
        };
    }
    veidotJoslas();
}

// Fills the title band from top to bottom, with y as the next free position, then adds the table.
// For Angliski four rows start at 9, the comment field lands at 27 and the band becomes 32.5 high;
// Pelvin has one row more and ends at 37. The height is set last because y is final only then.
void TPasutAngliskaForma::veidotJoslas() {
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 10);
    t->addLabel(QStringLiteral("lbISIORGNOS"), 0, 0, 130, 7, QString())->font = rep::defaultFont(14, true);
    double y = 9;
    if (m_veids == AVeids::Angliski || m_veids == AVeids::Pelvin) {
        t->addLabel(QStringLiteral("lbTelCap"), 135, 1, 10, 4.5, QStringLiteral("Tel:"))->font = b9;
        t->addLabel(QStringLiteral("lbISIORGTEL"), 146, 1, 44, 4.5, QString())->font = b9;
    }
    // Adds one row of caption and value and moves y down by 4.5. An empty `lauks` makes the value
    // a plain label instead of a data field, as for lbISIORGFAKSS, which QuickRep1BeforePrint
    // fills by its name. The returned element lets the caller adjust font, mask or stretch.
    auto rinda = [&](const char* capNos, const char* cap, const char* nos, const char* lauks,
                     bool ital = true) {
        t->addLabel(QString::fromLatin1(capNos), 0, y, 38, 4.5, QString::fromUtf8(cap))->font = b9;
        rep::Element* e =
            *lauks ? t->addField(QString::fromLatin1(nos), 39, y, 151, 4.5, QString::fromLatin1(lauks))
                   : t->addLabel(QString::fromLatin1(nos), 39, y, 151, 4.5, QString());
        e->font = f9;
        e->font.setItalic(ital);
        y += 4.5;
        return e;
    };
    if (m_veids == AVeids::Tezvor) {
        rinda("lbKontaktsCap", "Contact person :", "VARDS_UZV", "VARDS_UZV");
        rinda("lbAgentaTelCap", "Tel.", "TELEFONS", "TELEFONS");
        rinda("lbFaksCap", "Fax.", "lbISIORGFAKSS", "");
        rinda("lbMailCap", "E-mail", "MAIL", "MAIL");
        y += 2;
    }
    const bool lv = m_veids == AVeids::Pelvin;
    rinda("lbNrCap", lv ? "Pasūtījums Nr." : "ORDER Nr.", "NR_PAVADZ", "NR_PAVADZ", false)->font = b9;
    rinda("lbDatumsCap", lv ? "Datums :" : "Date :", "DATUMS", "DATUMS", false)->mask =
        QStringLiteral("dd.mm.yyyy");
    rep::Element* k = rinda("lbKlientsCap", lv ? "Pasūtītājs:" : "Order to:", "KLIENTS", "KLIENTS");
    // Assigning b9 replaces the whole font, so the italic that rinda had set must be switched on
    // again.
    k->font = b9;
    k->font.setItalic(true);
    k->stretch = true;
    rep::Element* a = rinda("lbAdreseCap",
                            lv                          ? "Jurid. adrese :"
                            : m_veids == AVeids::Tezvor ? "Address:"
                                                        : "Adress",
                            "ADRESE", "ADRESE");
    a->font = b9;
    a->font.setItalic(true);
    a->stretch = true;
    if (lv) rinda("lbPiegAdreseCap", "Piegādes adrese :", "StrukturvAdrese", "StrukturvAdrese");
    rep::Element* kom = t->addField(QStringLiteral("KOMENTARS"), 0, y, 190, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = f9;
    kom->stretch = true;
    t->height = y + 5.5;

    std::vector<rep::Column> k2;
    switch (m_veids) {
    case AVeids::Angliski:
        k2 = {angKolonna("Article", "shArtikuls", 30),
              angKolonna("Description", "PRECE", 110, Qt::AlignLeft, true),
              angKolonna("pcs/cnt", "SKKASTE", 23, Qt::AlignRight),
              angKolonna("Order", "DAUDZUMS", 24, Qt::AlignRight)};
        break;
    case AVeids::Tezvor:
        k2 = {angKolonna("Description", "PRECE", 130, Qt::AlignLeft, true),
              angKolonna("Measure", "MERVIENIBA", 28, Qt::AlignHCenter),
              angKolonna("Quantity", "DAUDZUMS", 30, Qt::AlignRight)};
        break;
    case AVeids::Bilde:
        // These widths add up to 125, against 187 for Angliski, which leaves the right side to the
        // picture box added at the end.
        k2 = {angKolonna("Article", "ARTIKULS", 25),
              angKolonna("Description", "PRECE", 60, Qt::AlignLeft, true),
              angKolonna("Price", "CENA", 20, Qt::AlignRight),
              angKolonna("Quant.", "DAUDZUMS", 20, Qt::AlignRight)};
        break;
    case AVeids::Pelvin:
        k2 = {angKolonna("Artikuls", "shArtikuls", 25),
              angKolonna("Zovade nosaukums", "PRECE", 70, Qt::AlignLeft, true),
              angKolonna("Iepak.", "Iepakojumi", 16, Qt::AlignRight),
              angKolonna("Gabali", "Gabali", 16, Qt::AlignRight),
              angKolonna("Kopā", "DAUDZUMS", 18, Qt::AlignRight),
              angKolonna("Pakotāja piezīmes", "", 40)};
        // The notes column is bound to no field, so its caption gets a name of its own.
        k2.back().captionName = QStringLiteral("lbPiezimesCap");
        break;
    }
    const bool pelvin = m_veids == AVeids::Pelvin;
    // Pelvin has a header of two rows: the column captions start at 5.5, below a label that takes
    // 1 to 5.
    rep::Table tab = rep::addTable(QuickRep1, k2, {.headerHeight = pelvin ? 11.0 : 7.0},
                                   {.captionTop = pelvin ? 5.5 : 1.0});
    tab.header->frame.top = true;
    tab.header->frame.bottom = true;
    tab.detail->frame.bottom = true;
    if (pelvin) {
        // "Pasūtīts" spans the packages and pieces columns above their captions
        const rep::Element* iep = tab.column(QStringLiteral("Iepakojumi")).caption;
        // The width of 33 covers the two columns of 16 each and has to follow if theirs change.
        // The left edge is read from the finished table, so this label can only be added after
        // addTable.
        rep::Element* p = tab.header->addLabel(QStringLiteral("lbPasutitsCap"), iep->left, 1, 33, 4,
                                               QStringLiteral("Pasūtīts"));
        p->font = rep::defaultFont(8, true);
        p->align = Qt::AlignHCenter | Qt::AlignTop;
    }
    if (m_veids == AVeids::Bilde) {
        // the picture box at the right of a tall line band; each line shows its own picture or none
        tab.detail->height = rep::pxToMm(100) + 2;
        tab.detail
            ->addImage(QStringLiteral("imgBilde"), 190 - rep::pxToMm(130), 1, rep::pxToMm(130),
                       rep::pxToMm(100))
            ->field = QStringLiteral("BILDE");
    }
}

void TPasutAngliskaForma::QuickRep1BeforePrint() {
    SaktIzdruku();
    el("lbISIORGNOS")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    // The variant tests here must match those in veidotJoslas, because each of these labels exists
    // only in the variants that created it.
    if (m_veids == AVeids::Angliski || m_veids == AVeids::Pelvin)
        el("lbISIORGTEL")->caption = Isi(QStringLiteral("ISIORGTEL")).toString();
    if (m_veids == AVeids::Tezvor)
        el("lbISIORGFAKSS")->caption = Isi(QStringLiteral("ISIORGFAKSS")).toString();
    // no order of their own: entry order keeps the lines stable
    AtvertRinduSql(angVaicajums(m_veids), QStringLiteral(" ORDER BY O_PASPRC.ISN"));
}
