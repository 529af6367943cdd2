/*
 * Builds the common frame of the order and invoice printouts and fills it from the opened order.
 * Two methods lay out the bands: the title with the sender's and receiver's requisites, then the
 * line table with the totals. The others fill those elements by name, so the bands must exist
 * first. Among them sakt() comes first, because it opens the rows from which the sender, VAT and
 * totals steps read.
 */
#include "documents/pasutijumi/druka/PasutRekinaRamis.h"

#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

#include <cmath>

TPasutRekinaRamis::TPasutRekinaRamis(db::Connection& db, const QString& name, const QString& caption)
    : TPasutDrukasForma(db, name, caption) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
}

rep::Band* TPasutRekinaRamis::virsrakstaJosla(double augstums, bool kodi) {
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRTitle"), augstums);
    rep::Element* v = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 7, QString());
    v->font = rep::defaultFont(13, true);
    v->font.setItalic(true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    // Draws one party's block from y downwards and returns where the next may start. Element names
    // are the prefix plus the row name, with a "1" added for the value, as in SanRegNr and
    // SanRegNr1; sakt() and sutitajs() look the values up by these names.
    auto bloks = [&](const QString& p, double y, const char* tirdz) {
        t->addLabel(p + QStringLiteral("GNOS"), 0, y, 48, 4.5, QString())->font = b9;
        t->addLabel(p + QStringLiteral("GNOS1"), 49, y, 141, 4.5, QString())->font = b9;
        std::vector<std::pair<QString, const char*>> rindas = {
            {QStringLiteral("JuridAdrese"), "Juridiskā adrese :"},
            {QStringLiteral("TirdzAdrese"), tirdz},
            {QStringLiteral("RegNr"), "Reģistr.Nr."},
            {QStringLiteral("NodMaksKods"), "Nodokļu maksātāja kods"},
            {QStringLiteral("Banka"), "Banka :"}};
        // The code row belongs between bank and account, so the list is built in steps. Forms
        // without it have no NosutKods1 or SanKods1, which is why the filling methods test those
        // for null.
        if (kodi) rindas.push_back({QStringLiteral("Kods"), "Kods"});
        rindas.push_back({QStringLiteral("Konts"), "Konts"});
        for (const auto& [n, cap] : rindas) {
            y += 4.5;
            // Named variables keep the bytes alive while PasutRekvizits uses the pointers into
            // them.
            const QByteArray c = (p + n).toLatin1(), val = (p + n + QLatin1Char('1')).toLatin1();
            PasutRekvizits(t, c.constData(), cap, val.constData(), 0, y, 48, 141);
        }
        y += 4.5;
        t->addLabel(p + QStringLiteral("Licence"), 0, y, 48, 4.5, QStringLiteral("Licence :"))->font = f9;
        return y + 5.5;
    };
    double y = bloks(QStringLiteral("Nosut"), 9, "Tirdzniecības vietas adrese :");
    y = bloks(QStringLiteral("San"), y, "Piegādes vietas adrese :");
    t->addLabel(QStringLiteral("lbApmLidzCap"), 0, y, 48, 4.5, QStringLiteral("Apmaksāt līdz :"))->font = b9;
    rep::Element* a = t->addField(QStringLiteral("QRDBText10"), 49, y, 60, 4.5, QStringLiteral("APM_LIDZ"));
    a->font = b9;
    a->mask = QStringLiteral("dd.mm.yyyy");
    t->addLabel(QStringLiteral("lbPiezimesCap"), 0, y + 5, 48, 4.5, QStringLiteral("Piezīmes :"))->font = b9;
    rep::Element* k =
        t->addField(QStringLiteral("QRDBText7"), 49, y + 5, 141, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;
    return t;
}

// Adds the line table and, under it, the totals. The returned band is the one holding the totals,
// so a form can add its own elements there.
rep::Band* TPasutRekinaRamis::tabulaUnKopsummas(const std::vector<rep::Column>& kolonnas) {
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    Tabula = rep::addTable(
        QuickRep1, kolonnas,
        {.header = QStringLiteral("QRBand3"), .detail = QStringLiteral("QRBand2"), .headerHeight = 6});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 1.5);
    s->frame.top = true;
    s->frame.bottom = true;
    rep::Band* c = s->addChild(QStringLiteral("ChildBand1"), 26);
    c->frame.top = true;
    // One totals row: the caption at 125 and the right-aligned amount at 166, both ending within
    // the width of 190.
    auto kop = [&](const char* capNos, const QString& cap, const char* nos, double y, bool trekns) {
        c->addLabel(QString::fromLatin1(capNos), 125, y, 40, 4.5, cap)->font = trekns ? b9 : f9;
        rep::Element* e = c->addLabel(QString::fromLatin1(nos), 166, y, 24, 4.5, QString());
        e->font = trekns ? b9 : f9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kop("lbBezPvnCap", QStringLiteral("Preču summa bez PVN"), "shBezPvn", 1, false);
    // The caption is left blank because pvn5() writes it, with the rate or with the text of the
    // split.
    kop("shPVNKopaLabel", QString(), "shPvnKopa", 5.5, false);
    // The split by rate shares the row of the VAT total. Its last cell ends at 124, just short of
    // the caption at 125, so widening a cell means moving the others.
    const std::tuple<const char*, double, double> sadalijums[] = {{"shPVN5Label", 59, 17},
                                                                  {"shPVN5Value", 77, 13},
                                                                  {"shPVN18Label", 91, 17},
                                                                  {"shPVN18Value", 109, 15}};
    for (const auto& [nos, x, w] : sadalijums)
        c->addLabel(QString::fromLatin1(nos), x, 5.5, w, 4.5, QString())->font = f9;
    c->addShape(QStringLiteral("shpKopa"), 125, 10.5, 65, 0.5, rep::ShapeKind::HLine);
    kop("lbKopaCap", QStringLiteral("Kopējā summa"), "shKopsumma", 11.5, true);
    c->addLabel(QStringLiteral("lbSumLatCap"), 0, 18, 33, 4.5, QStringLiteral("Summa apmaksai :"))->font = f9;
    rep::Element* sl = c->addLabel(QStringLiteral("QRDBText5"), 34, 18, 156, 4.5, QString());
    sl->font = b9;
    sl->font.setItalic(true);
    sl->stretch = true;
    return c;
}

// Opens the order's lines and fills the title and the receiver. The order columns are read through
// rinda(), so nothing here may move above the opening of the rows.
void TPasutRekinaRamis::sakt(const QString& sql) {
    SaktIzdruku();
    // the lines in entry order, so every run prints alike
    AtvertRinduSql(sql, QStringLiteral(" ORDER BY O_PASPRC.ISN"));
    // Value 1 makes the printout an order, in which the firm is the orderer and the client the
    // supplier. Any other value gives an invoice with sender and receiver.
    const bool piegadatajam = rinda("PIEGADPIRCEJS").toInt() == 1;
    el("TitleTXT")->caption =
        (piegadatajam ? QStringLiteral("PASŪTĪJUMS ") : QStringLiteral("RĒĶINS-FAKTŪRA ")) +
        rinda("NR_PAVADZ").toString().trimmed() + QLatin1Char('-') +
        core::dateText(rinda("DATUMS").toDateTime().date());
    el("NosutGNOS")->caption = piegadatajam ? QStringLiteral("Pasūtītājs :") : QStringLiteral("Nosūtītājs :");
    el("SanGNOS")->caption = piegadatajam ? QStringLiteral("Piegādātājs :") : QStringLiteral("Saņēmējs :");
    const std::pair<const char*, const char*> sanemejs[] = {
        {"SanGNOS1", "KLIENTS"}, {"SanJuridAdrese1", "ADRESE"},  {"SanTirdzAdrese1", "ADRESE2"},
        {"SanRegNr1", "REGNR"},  {"SanNodMaksKods1", "PVNKODS"}, {"SanKonts1", "KONTS"}};
    for (const auto& [nos, lauks] : sanemejs)
        el(nos)->caption = rinda(lauks).toString();
    // Without a bank the captions are set to blank, not skipped, so no text from an earlier
    // filling remains.
    const int banka = rinda("ISBANKA").toInt();
    el("SanBanka1")->caption =
        banka ? GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"))
              : QString();
    if (rep::Element* k = QuickRep1.element(QStringLiteral("SanKods1")))
        k->caption =
            banka ? GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS"))
                  : QString();
    // Neither band builder here creates DTNosaukums by that name, so the form's own columns have
    // to supply it.
    el("DTNosaukums")->charset = IrKrievuFonts(Savienojums());
}

// Fills the sender either from the firm's settings or, with noNodalas, from the order's
// department. The name on top is the firm's in both cases.
void TPasutRekinaRamis::sutitajs(bool noNodalas) {
    el("NosutGNOS1")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    const int nodala = noNodalas ? rinda("ISNODALA").toInt() : 0;
    // Element, firm setting, department column. The bank code has no department column, so it
    // prints blank when the department is the source.
    const std::tuple<const char*, const char*, const char*> lauki[] = {
        {"NosutJuridAdrese1", "ISIORGADR", "ADRESE"}, {"NosutTirdzAdrese1", "ISIORGTIRADR", "TIRDZNADR"},
        {"NosutRegNr1", "ISIREGNR", "REGNR"},         {"NosutNodMaksKods1", "ISINOD_NR", "NODOKLA_NR"},
        {"NosutBanka1", "ISIBANKNOS", "BANKNOS"},     {"NosutKonts1", "ISINORREKINS", "BANKKONTS"},
        {"NosutKods1", "ISIBANKKODS", nullptr}};
    for (const auto& [nos, isi, dep] : lauki) {
        rep::Element* e = QuickRep1.element(QString::fromLatin1(nos));
        if (!e) continue;
        if (!noNodalas)
            e->caption = Isi(QString::fromLatin1(isi)).toString();
        else
            e->caption = dep ? GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), nodala,
                                               QString::fromLatin1(dep))
                             : QString();
    }
}

// Shows the VAT total's caption and, when the order has VAT at 5 %, its split by rate. The amount
// stays in Pvn5Summa after the call. Needs the rows opened by sakt() for PVNSUMMA.
void TPasutRekinaRamis::pvn5() {
    Pvn5Summa = PasutijumaLikmesPvn(Savienojums(), PasutijumaIsn, 5);
    const PvnSadalijums p =
        PvnSadalit(Pvn5Summa, 0, rinda("PVNSUMMA").toDouble(), FormasFirma(*this).DEF_PVN);
    // Compared as money, not with ==, so a tiny floating-point remainder does not bring up the
    // split.
    const bool ir = !core::sameMoney(Pvn5Summa, 0);
    // Without a split the caption names the firm's default rate, for example "PVN 21 %".
    el("shPVNKopaLabel")->caption =
        ir ? p.kopaParaksts
           : QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
    // The 18 is just part of the element name: these cells take the standard-rate part of the
    // split, which is worked out with DEF_PVN.
    const std::pair<const char*, QString> l[] = {{"shPVN5Label", p.samazinataParaksts},
                                                 {"shPVN5Value", p.samazinata},
                                                 {"shPVN18Label", p.standartaParaksts},
                                                 {"shPVN18Value", p.standarta}};
    for (const auto& [nos, v] : l) {
        el(nos)->caption = v;
        // Set both ways on every call, so cells hidden for one order come back for the next.
        el(nos)->enabled = ir;
    }
}

void TPasutRekinaRamis::kopsummas() {
    el("shBezPvn")->caption = PasutSumma(rinda("BEZPVNSUMMA"));
    el("shPvnKopa")->caption = PasutSumma(rinda("PVNSUMMA"));
    el("shKopsumma")->caption = PasutSumma(rinda("KOPSUMMA"));
    const db::Value k = rinda("KOPSUMMA");
    // The amount is rounded to money before it is put into words. A null total leaves the words
    // blank instead of spelling out a zero.
    el("QRDBText5")->caption =
        k.isNull() ? QString() : SumLat(core::roundMoney(k.toDouble()), QString(), QString());
}

// Gives the day that lies two thirds of derDienas after sodien. The fraction is cut off first and
// the third is rounded down before doubling: 30 gives 20 days, 11.9 gives 11 / 3 = 3 and so 6
// days, not 7. Anything below 3, including zero and negative values, returns sodien itself.
QDate DerigumaTermins(const QDate& sodien, double derDienas) {
    const int tresdalas = derDienas > 0 ? int(std::trunc(derDienas)) / 3 : 0;
    return sodien.addDays(2 * tresdalas);
}
