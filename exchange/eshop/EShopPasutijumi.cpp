#include "exchange/eshop/EShopPasutijumi.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>
#include <vector>

namespace {

const QString kPartneris = QStringLiteral("ESHOP_XML");

struct Rinda {
    int prece = 0;
    bool precesAtslegaIr = true;
    QString artikuls, nosaukums, mervieniba;
    double cena = 0, daudzums = 0;
    bool pabeigta = false; // its count was read: the next element starts a new line
};

struct Klients {
    QString gnos, sanemPersona, pvnKods, regNr, epasts, telefons, valsts, pastIndekss, pilseta, adrese,
        bankasNos, bic, konts;
};

bool ir(const QByteArray& rinda, const char* tags) {
    return rinda.contains(tags);
}

int vesels(const QString& t, bool& ok) {
    return t.trimmed().toInt(&ok);
}

struct Grozs {
    QString id;
    int klients = 0, strv = 0;
    std::optional<Klients> jauns;
    QDate datums;
    std::vector<Rinda> rindas;
};

// Reads the shop's order file whole before anything of it is written: a line it cannot trust (a number
// or date that does not read, a name that is not UTF-8, an overlong line) or a file that is not of its
// format (no basket, a basket cut before its </basket>, one without its number or date) throws
// core::Error naming the file and the line.
class GrozuLasitajs {
public:
    explicit GrozuLasitajs(const QString& fails) : m_fails(fails) {}

    std::vector<Grozs> lasit(const QByteArray& saturs) {
        std::vector<Grozs> grozi;
        Grozs* g = nullptr;
        int sakums = 0; // the line of the open basket's <basket>
        enum { Arpus, Galva, Pircejs, Preces } vieta = Arpus;
        int pedeja = 0;
        core::forEachOuterLine(
            saturs, {m_fails, 0}, 64 * 1024, [&](int n, QByteArrayView rv, QByteArrayView) {
                pedeja = n;
                const QByteArray r = rv.toByteArray();
                if (ir(r, "<basket>")) {
                    if (g && vieta != Arpus) formats(sakums, "grozs bez </basket>");
                    grozi.push_back(Grozs{});
                    g = &grozi.back();
                    sakums = n;
                    vieta = Galva;
                    return;
                }
                if (!g || vieta == Arpus) return;
                if (vieta == Preces) {
                    if (ir(r, "</basket>")) {
                        // a line without its count is not an order line
                        std::erase_if(g->rindas, [](const Rinda& x) { return !x.pabeigta; });
                        vieta = Arpus;
                        return;
                    }
                    preces(*g, r, n);
                    return;
                }
                if (vieta == Pircejs) {
                    if (ir(r, "</userdata>"))
                        vieta = Galva;
                    else
                        pircejs(*g->jauns, r, n);
                    return;
                }
                // the head
                if (ir(r, "<goods>")) {
                    vieta = Preces;
                    if (g->id.isEmpty()) formats(n, "pasūtījumam nav numura");
                    if (!g->datums.isValid()) formats(n, "pasūtījumam nav datuma");
                    return;
                }
                if (ir(r, "<id_user>")) {
                    bool ok = false;
                    g->klients = vesels(vertiba(r, n, "id_user", false), ok);
                    if (!ok) g->klients = 0;
                } else if (ir(r, "<id_klstrukturv>")) {
                    bool ok = false;
                    g->strv = vesels(vertiba(r, n, "id_klstrukturv", false), ok);
                    if (!ok) g->strv = 0;
                } else if (ir(r, "<id>")) {
                    g->id = vertiba(r, n, "id", false).trimmed();
                }
                if (ir(r, "<userdata>")) {
                    g->jauns = Klients{};
                    vieta = Pircejs;
                }
                if (ir(r, "<date>")) {
                    QString d = core::fromCp1257(r.mid(r.indexOf("<date>") + 6, 10));
                    g->datums = core::outerDate(d.replace(QLatin1Char('-'), QLatin1Char('.')), {m_fails, n},
                                                QStringLiteral("datums"), u"dd.MM.yyyy");
                }
            });
        if (g && vieta != Arpus) formats(pedeja, "fails beidzas pirms groza </basket>");
        // no new orders: the shop's file is then its list element alone, which is no order to book;
        // anything else without a basket is not the shop's file
        if (grozi.empty() && !(saturs.contains("<orders") && saturs.trimmed().endsWith("</orders>")))
            throw core::Error(core::outerFormatMessage({m_fails, 0}, QStringLiteral("e-veikala pasūtījumu")));
        return grozi;
    }

private:
    void preces(Grozs& g, const QByteArray& r, int n) const {
        if (ir(r, "<id>")) {
            Rinda rn;
            bool ok = false;
            rn.prece = vesels(vertiba(r, n, "id", false), ok);
            rn.precesAtslegaIr = ok;
            if (!ok) rn.prece = 0;
            g.rindas.push_back(rn);
        }
        const bool elements = ir(r, "<article>") || ir(r, "<name>") || ir(r, "<measure>") ||
                              ir(r, "<price>") || ir(r, "<count>");
        if (!elements) return;
        if (g.rindas.empty() || g.rindas.back().pabeigta) g.rindas.push_back(Rinda{});
        Rinda& rn = g.rindas.back();
        if (ir(r, "<article>")) rn.artikuls = vertiba(r, n, "article", false);
        if (ir(r, "<name>")) rn.nosaukums = vertiba(r, n, "name", true);
        if (ir(r, "<measure>")) rn.mervieniba = vertiba(r, n, "measure", true);
        // the shop writes either mark, as the clerk types a number
        if (ir(r, "<price>"))
            rn.cena = core::outerNumber(vertiba(r, n, "price", false), {m_fails, n}, QStringLiteral("cena"),
                                        core::OuterNumber::Price, core::kPointOrCommaFormat);
        if (ir(r, "<count>")) {
            rn.daudzums =
                core::outerNumber(vertiba(r, n, "count", false), {m_fails, n}, QStringLiteral("daudzums"),
                                  core::OuterNumber::Quantity, core::kPointOrCommaFormat);
            rn.pabeigta = true;
        }
    }
    void pircejs(Klients& k, const QByteArray& r, int n) const {
        const auto v = [&](const char* tags, bool utf8) { return vertiba(r, n, tags, utf8); };
        if (ir(r, "<name>")) k.gnos = v("name", true);
        if (ir(r, "<firstname>")) k.sanemPersona = v("firstname", true);
        if (ir(r, "<lastname>")) {
            const QString uzv = v("lastname", true);
            k.sanemPersona = k.sanemPersona.isEmpty() ? uzv : k.sanemPersona + QLatin1Char(' ') + uzv;
        }
        if (ir(r, "<pvncode>")) k.pvnKods = v("pvncode", false);
        if (ir(r, "<regno>")) k.regNr = v("regno", false);
        if (ir(r, "<e_mail>")) k.epasts = v("e_mail", false);
        if (ir(r, "<phone>")) k.telefons = v("phone", false);
        if (ir(r, "<country>")) k.valsts = v("country", false);
        if (ir(r, "<zip>")) k.pastIndekss = v("zip", false);
        if (ir(r, "<city>")) k.pilseta = v("city", false);
        if (ir(r, "<adreses>")) k.adrese = v("adreses", true);
        if (ir(r, "<bankname>")) k.bankasNos = v("bankname", false);
        if (ir(r, "<BIC>")) k.bic = v("BIC", false);
        if (ir(r, "<IBAN>")) k.konts = v("IBAN", false);
    }
    [[noreturn]] void formats(int rinda, const char* kas) const {
        throw core::Error(core::outerLineMessage({m_fails, rinda}, QString::fromUtf8(kas)));
    }
    // A line's text: the tagged values that hold names are UTF-8, the rest the shop's 8-bit code page. A
    // name that is no UTF-8 means a file of another code page: refused rather than stored garbled.
    QString vertiba(const QByteArray& rinda, int n, const char* tags, bool utf8) const {
        if (!utf8) return XMLElementaVertiba(core::fromCp1257(rinda), QLatin1String(tags), 1);
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString t = d(rinda);
        if (d.hasError())
            throw core::Error(core::outerLineMessage(
                {m_fails, n},
                QStringLiteral("%1 nav UTF-8 kodējumā (cita kodu tabula?)").arg(QLatin1String(tags))));
        return XMLElementaVertiba(t, QLatin1String(tags), 1);
    }
    QString m_fails;
};

// The buyer: a known e-shop client by key, else one by e-mail, else a new client.
int pircejs(db::Connection& c, const Lietotajs& l, Grozs& g) {
    if (g.klients > 0) {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = :K AND E_KLIENTS = 'T'"),
                    &c.shared());
        q.setParam(u"K", g.klients);
        q.open();
        if (q.field(0).asInt() > 0) return g.klients;
    }
    if (!g.jauns) return g.klients > 0 ? 1 : g.klients; // the writer puts an unknown key on client 1
    const Klients& k = *g.jauns;
    if (!k.epasts.isEmpty()) {
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                    &c.shared());
        q.setParam(u"E", k.epasts);
        q.open();
        if (!q.eof()) return q.field(0).asInt();
    }
    // a new buyer is a client's card, under the clients' right: asked before its bank is looked up or made
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    const QString gnos = !k.gnos.isEmpty()
                             ? k.gnos
                             : (!k.sanemPersona.isEmpty() ? k.sanemPersona : QStringLiteral("Bez nosaukuma"));
    const int banka =
        k.bic.isEmpty() && k.bankasNos.isEmpty() ? 0 : BankaAtrastVaiIevietot(c, l, k.bankasNos, k.bic);
    db::Query q(c,
                QStringLiteral(
                    "INSERT INTO N_KLIENT (ISKLGRUPA, PIRCEJS, E_KLIENTS, SPECPVNLIKME, GNOS, SANEMPERSONA, "
                    "TELEFONS, ADRESE, KONTS, ISBANKA, PASTINDEKS, VALSTS, PILSETA, SUBSCRIBE_MAIL, REGNR, "
                    "PVNKODS) VALUES (1, 'T', 'T', -1, :GNOS, :SP, :TEL, :ADR, :KONTS, :BANKA, :PI, :VAL, "
                    ":PIL, :EP, :REG, :PVN) RETURNING ISN"),
                &c.shared());
    q.setParam(u"GNOS", gnos).setParam(u"SP", k.sanemPersona).setParam(u"TEL", k.telefons);
    q.setParam(u"ADR", k.adrese)
        .setParam(u"KONTS", k.konts)
        .setParam(u"BANKA", banka > 0 ? db::Value(banka) : db::Value());
    q.setParam(u"PI", k.pastIndekss).setParam(u"VAL", k.valsts).setParam(u"PIL", k.pilseta);
    q.setParam(u"EP", k.epasts).setParam(u"REG", k.regNr).setParam(u"PVN", k.pvnKods);
    q.open();
    const int isn = q.field(0).asInt();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), gnos, QStringLiteral("N_KLIENT"),
                      core::today(), isn, QStringLiteral("No E-veikala XML"));
    return isn;
}

double konsign(db::Connection& c, int klients) {
    db::Query q(c, QStringLiteral("SELECT KONSIGN FROM N_KLIENT WHERE ISN = :K"), &c.shared());
    q.setParam(u"K", klients);
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

} // namespace

std::vector<EShopGrozaSkats> LasitPasutijumuFailu(const QByteArray& saturs, const QString& fails) {
    std::vector<EShopGrozaSkats> r;
    for (const Grozs& g : GrozuLasitajs(fails).lasit(saturs)) {
        EShopGrozaSkats s{g.id, g.datums, {}};
        for (const Rinda& x : g.rindas)
            s.rindas.append({x.cena, x.daudzums});
        r.push_back(std::move(s));
    }
    return r;
}

QString ArhivaVards(const QDateTime& t) {
    return QStringLiteral("WWW_Pasutijumi_") + t.toString(QStringLiteral("dd_MM_yyyy")) + QLatin1Char('_') +
           t.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
}

PasutijumuIznakums ImportetPasutijumus(db::Connection& c, const Lietotajs& l, const QByteArray& saturs,
                                       int nodala, double nokPvn, const QString& veikals,
                                       const std::function<void(const QString&)>& zinojums,
                                       const QString& fails) {
    // the import makes orders, and the buyers they name
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    PasutijumuIznakums iz;
    std::vector<Grozs> grozi = GrozuLasitajs(fails).lasit(saturs);
    // the check "taken in before" and the write under one lock: two workstations reading one file make
    // one order of each basket
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(kPartneris),
                        QStringLiteral("E-veikala pasūtījumu saņemšana"));
    for (Grozs& g : grozi) {
        zinojums(QStringLiteral("Saņemu pasūtījumu ") + g.id);
        if (IrImportets(c, kPartneris, veikals, g.id)) {
            ++iz.atrasti;
            continue;
        }
        try {
            db::SaveScope save(c);
            const int klients = pircejs(c, l, g);
            TO_paspavTable w(c, l);
            w.ISKLIENT = klients;
            w.ISKLSTRV = g.strv;
            w.NR_PAVADZ = g.id;
            w.DATUMS = g.datums;
            // orders taken before the record: the same client, number and date
            if (g.id.size() <= 15 && w.AtrastPasutijumu(klients, g.id, g.datums) > 0) {
                ++iz.atrasti;
                continue; // the scope undoes a client made for it
            }
            w.KOMENTARS = QStringLiteral("NO WWW PASUTIJUMA");
            w.WEB_PASUTIJUMS = true;
            w.APM_LIDZ = core::today().addDays(qint64(konsign(c, klients)));
            w.ISNODALA = nodala;
            w.PIEGADPIRCEJS = 2;
            w.OperacijuPiezimes = QStringLiteral("No WWW FTP XML");
            w.O_PASPAVInsert();
            for (const Rinda& r : g.rindas) {
                w.ISPRECE = r.prece;
                w.ARTIKULS = r.artikuls;
                w.GNOS = r.nosaukums;
                w.MERVIENIBA = r.mervieniba;
                w.CENA = r.cena;
                w.CenaArPVN = true;
                w.DAUDZUMS = r.daudzums;
                w.APSTIPRIN_DAUDZ = r.daudzums;
                if (!r.precesAtslegaIr) w.NODOKLIS = nokPvn;
                w.O_PASPRCInsert();
            }
            IerakstitImportu(c, kPartneris, veikals, g.id, w.ISPASPAV);
            w.Saglabat();
            save.commit();
            ++iz.ierakstiti;
        } catch (const TiesibuAtteikums&) {
            // the user's rights refuse every next new buyer alike: the run stops, the refused basket undone
            throw;
        } catch (const db::Error& e) {
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2")
                         .arg(g.id, ImportaKludasTeksts(c, l.LietotajaVards,
                                                        QStringLiteral("e-veikala pasūtījumu imports"), e)));
            ++iz.kludaini;
        } catch (const core::Error& e) {
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2").arg(g.id, e.message()));
            ++iz.kludaini;
        }
    }
    return iz;
}
