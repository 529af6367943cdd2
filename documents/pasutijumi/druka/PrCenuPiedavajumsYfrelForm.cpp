/*
 * Turns one order into a landscape price offer for paints, one row per order line.
 * QuickRep1BeforePrint first reads the order's lines into a map from article to litre price, then
 * opens the printed rows. For each row the calculated-fields callback set in the constructor
 * builds the texts and looks up the thinner's and hardener's litre prices in that map. The map
 * therefore has to be full before the rows are opened, or the mixture prices would count both
 * additives at 0.
 */
#include "documents/pasutijumi/druka/PrCenuPiedavajumsYfrelForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"

namespace {

// Falls back to the plain price when the pack size is 0 or less, which also avoids a division by
// 0: 50.00 for a 5 litre pack gives 10.00, and with size 0 it stays 50.00.
double litraCena(double cena, double litraza) {
    return litraza > 0 ? cena / litraza : cena;
}

// "article - 12%" when both are given
QString piedeva(const QString& artikuls, const QString& procenti) {
    // The percentage is tested as text, so what matters is whether one was entered and not its
    // size.
    if (artikuls.isEmpty() || procenti.isEmpty()) return {};
    return artikuls + QStringLiteral(" - ") + procenti + QLatin1Char('%');
}

} // namespace

// The percentages are parts added to one litre of paint, so the summed cost is divided by the
// total volume. Paint at 10.00 with 50 % thinner at 4.00 and 50 % hardener at 8.00 costs 10 + 2 +
// 4 = 16.00 for 2 litres, which gives 8.00 per litre.
std::optional<double> MaisijumaCena(double litraCenaV, const QString& atskArtikuls, double atskProc,
                                    double atskLitraCena, const QString& cietArtikuls, double cietProc,
                                    double cietLitraCena) {
    const double d = 1 + atskProc / 100 + cietProc / 100;
    // The divisor is 0 when the percentages add up to -100. Two percentages of 0 give a divisor of
    // 1, and the result is then the paint's own litre price.
    if (d == 0 || atskArtikuls.isEmpty() || cietArtikuls.isEmpty()) return std::nullopt;
    return (litraCenaV + atskProc * atskLitraCena / 100 + cietProc * cietLitraCena / 100) / d;
}

TPrCenuPiedavajumsYfrel::TPrCenuPiedavajumsYfrel(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrCenuPiedavajumsYfrel"), QStringLiteral("Cenu piedāvājums")) {
    // An order without lines still prints its title and the closing note.
    QuickRep1.printIfEmpty = true;
    QuickRep1.page = rep::PageSetup::a4(true);
    ReportSQL.setDisplayFormat(u"CENABEZPVN", QStringLiteral("#0.00"));
    ReportSQL.addCalcField(QStringLiteral("ShNosaukums"), db::FieldType::Text, 400);
    ReportSQL.addCalcField(QStringLiteral("LitraCena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShAtskaiditajs"), db::FieldType::Text, 60);
    ReportSQL.addCalcField(QStringLiteral("ShCietinatajs"), db::FieldType::Text, 60);
    ReportSQL.addCalcField(QStringLiteral("MaisijumaCena"), db::FieldType::Real);
    ReportSQL.setDisplayFormat(u"LitraCena", QStringLiteral("0.00"));
    // Runs per row and captures the form, because the additive prices come from m_litraCenas and
    // not from the row itself.
    ReportSQL.onCalcFields = [this](db::DataSet& d) {
        d.field(u"ShNosaukums")
            .setValue(d.field(u"PRECE").asString() + QStringLiteral(" (") + d.field(u"ARTIKULS").asString() +
                      QStringLiteral(") ") + d.field(u"PIEZIMES").asString());
        const double lc = litraCena(d.field(u"CENABEZPVN").asDouble(), d.field(u"LITRAZA").asDouble());
        d.field(u"LitraCena").setValue(lc);
        const QString atsk = d.field(u"ATSK_ARTIK").asString(), ciet = d.field(u"CIETIN_ARTIK").asString();
        d.field(u"ShAtskaiditajs").setValue(piedeva(atsk, d.field(u"ATSK_PROC").asString()));
        d.field(u"ShCietinatajs").setValue(piedeva(ciet, d.field(u"CIETIN_PROC").asString()));
        // a thinner or hardener that is not on the order counts at 0
        const std::optional<double> m =
            MaisijumaCena(lc, atsk, d.field(u"ATSK_PROC").asDouble(), m_litraCenas.value(atsk, 0), ciet,
                          d.field(u"CIETIN_PROC").asDouble(), m_litraCenas.value(ciet, 0));
        // An empty value, unlike 0, keeps "no mixture" apart from a mixture that costs nothing.
        d.field(u"MaisijumaCena").setValue(m ? db::Value(*m) : db::Value());
    };

    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 16);
    rep::Element* v =
        t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 277, 7, QStringLiteral("CENU PIEDĀVĀJUMS"));
    v->font = rep::defaultFont(14, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    // Left empty here because the client is known only after the rows are opened;
    // QuickRep1BeforePrint finds the label by this name.
    rep::Element* k = t->addLabel(QStringLiteral("lbKlients"), 0, 9, 277, 5, QString());
    k->font = rep::defaultFont(10, true);
    k->align = Qt::AlignHCenter | Qt::AlignTop;
    Tabula = rep::addTable(
        QuickRep1,
        {{.caption = "Nosaukums", .field = "ShNosaukums", .width = 95, .stretch = true},
         {.caption = "1 Litra cena", .field = "LitraCena", .width = 22, .align = Qt::AlignRight},
         {.caption = "Iepakojums Litros/Kg", .field = "LITRAZA", .width = 26, .align = Qt::AlignRight},
         {.caption = "Iepakojuma cena Ls", .field = "CENABEZPVN", .width = 26, .align = Qt::AlignRight},
         {.caption = "Atšķaidītājs", .field = "ShAtskaiditajs", .width = 36},
         {.caption = "Cietinātājs", .field = "ShCietinatajs", .width = 36},
         {.caption = "Darba maisījums",
          .field = "MaisijumaCena",
          .width = 28,
          .align = Qt::AlignRight,
          .mask = "0.00"}},
        {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 8);
    s->frame.top = true;
    s->addLabel(QStringLiteral("lbBezPvn"), 0, 2, 100, 5, QStringLiteral("CENAS DOTAS BEZ PVN"))->font =
        rep::defaultFont(9, true);
}

void TPrCenuPiedavajumsYfrel::QuickRep1BeforePrint() {
    // the litre prices of the order's articles, the first line of each
    m_litraCenas.clear();
    // ATLAIDE is added to 1, so a negative value lowers the price and an empty one leaves it
    // unchanged.
    db::Query q(
        Savienojums(),
        QStringLiteral("SELECT N_KLPREC.ARTIKULS, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENA, "
                       "N_KLPREC.LITRAZA FROM O_PASPRC, N_KLPREC WHERE O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
                       "O_PASPRC.ISPASPAV = :ISPASPAV ORDER BY O_PASPRC.ISN"),
        &Savienojums().shared());
    q.setParam(u"ISPASPAV", PasutijumaIsn);
    q.open();
    for (; !q.eof(); q.next()) {
        const QString a = q.field(0).asString();
        // QHash::insert would overwrite an earlier entry, so the check is what lets the first line
        // win when an article repeats; the ordering by ISN makes that line the same on every run.
        // Empty articles are left out, as a mixture needs both articles named.
        if (!a.isEmpty() && !m_litraCenas.contains(a))
            m_litraCenas.insert(a, litraCena(q.field(1).asDouble(), q.field(2).asDouble()));
    }
    // CENABEZPVN uses the same discount expression as the query above. Keep the two alike, or an
    // additive's litre price on its own row would differ from the one used in the mixtures.
    AtvertRinduSql(
        QStringLiteral(
            "SELECT N_KLPREC.GNOS PRECE, O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENABEZPVN, "
            "N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLPREC.LITRAZA, O_PASPRC.PIEZIMES, "
            "O_PASPRC.ATSK_ARTIK, O_PASPRC.ATSK_PROC, O_PASPRC.CIETIN_ARTIK, O_PASPRC.CIETIN_PROC, "
            "N_KLIENT.GNOS KLIENTS FROM O_PASPAV, O_PASPRC, N_KLPREC, N_KLIENT WHERE O_PASPAV.ISN = "
            "O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN "
            "AND O_PASPAV.ISN = :ISN"),
        QStringLiteral(" ORDER BY O_PASPRC.ISN"));
    // Has to follow AtvertRinduSql, since the client's name is a column of the rows it opens.
    el("lbKlients")->caption = rinda("KLIENTS").toString();
}
