/*
 * Turns a client's database row into the defaults that a waybill header takes over, settling
 * date-bound and missing values on the way. One query joins the client with its N_KLGRUP and
 * N_TIKLS rows, and the address text is cut up by AdresuSaraksts. A client that is not found gives
 * the untouched defaults, with Atrasts false.
 */
#include "documents/izrakstisana/operacijas/IzrakstKlienti.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

QStringList AdresuSaraksts(const QString& teksts) {
    // split yields one element even for an empty text, so removeLast has something to drop: "A|B|"
    // splits into A, B and an empty text, and A and B are returned.
    QStringList d = teksts.split(u'|');
    d.removeLast();
    return d;
}

KlientaNoteikumi LasitKlientaNoteikumus(db::Connection& c, int klients, const QDate& datums,
                                        double noklusetaLikme) {
    KlientaNoteikumi n;
    db::Query q(
        c,
        QStringLiteral(
            "SELECT K.GNOS, K.ATLAIDE, K.ATLAIDE_PAP, K.ATLAIDE_NO, K.ATLAIDE_LIDZ, K.KONSIGN, "
            "K.ISAPMAKSVEIDS, "
            "K.BANKNR, K.SANEMPERSONA, K.ISKLAGENTS, K.ISMASINA, K.FASESIZM, K.TRANSPIZM, K.PZ_NELEGALIZ, "
            "K.ADRESELIST, K.QUIVOIZRTIPS, K.QUIVOIZRPAMATS, K.SPECPVNLIKME, K.BONUS_PROC, G.IZV_TIKAI_KODS, "
            "T.GNOS FROM N_KLIENT K LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA "
            "LEFT JOIN N_TIKLS T ON T.ISN = K.ISTIKLS WHERE K.ISN = :ISN"));
    q.setParam(u"ISN", klients);
    q.open();
    if (q.eof()) return n;
    const auto f = [&](const char* v) { return q.field(QString::fromLatin1(v)); };
    n.Atrasts = true;
    // Read by position, as is field 20, because K.GNOS and T.GNOS share a name; a column put
    // before them in the SELECT shifts both numbers.
    n.TikaiKarte = q.field(19).asInt() == 1;
    n.Nosaukums = q.field(0).asString();
    n.Tikls = q.field(20).asString();
    const QDate no = f("ATLAIDE_NO").asDate(), lidz = f("ATLAIDE_LIDZ").asDate();
    // The period discount replaces the usual one, only when both bounds are set; both end days
    // count.
    n.Atlaide = (!f("ATLAIDE_NO").isNull() && !f("ATLAIDE_LIDZ").isNull() && datums >= no && datums <= lidz)
                    ? f("ATLAIDE_PAP").asDouble()
                    : f("ATLAIDE").asDouble();
    n.Bonuss = f("BONUS_PROC").asDouble();
    n.ApmLidz = datums.addDays(f("KONSIGN").asInt());
    n.ApmaksasVeids = f("ISAPMAKSVEIDS").asInt() == 0 ? 1 : f("ISAPMAKSVEIDS").asInt();
    n.Banka = f("BANKNR").asInt();
    n.SanemPersonas = f("SANEMPERSONA").asString().split(u';');
    // Keys 0 and 1 both end up as 0 here.
    n.Agents = f("ISKLAGENTS").asInt() > 1 ? f("ISKLAGENTS").asInt() : 0;
    n.Masina = f("ISMASINA").asInt() > 1 ? f("ISMASINA").asInt() : 0;
    // an empty rate counts as the client's own 0, as a stored 0 does
    const double likme = f("SPECPVNLIKME").asDouble() == -1 ? noklusetaLikme : f("SPECPVNLIKME").asDouble();
    n.CitasIzm = f("FASESIZM").asDouble();
    // A cost of 50 at a rate of 21 gives 10.50.
    n.Citas18 = core::roundMoney(n.CitasIzm * likme / 100);
    n.Citas2Izm = f("TRANSPIZM").asDouble();
    n.Citas2_18 = core::roundMoney(n.Citas2Izm * likme / 100);
    n.Nelegaliz = f("PZ_NELEGALIZ").asString() == QLatin1String("T");
    n.Adreses = AdresuSaraksts(f("ADRESELIST").asString());
    n.QuivoTips = f("QUIVOIZRTIPS").asString();
    n.QuivoPamats = f("QUIVOIZRPAMATS").asString();
    return n;
}
