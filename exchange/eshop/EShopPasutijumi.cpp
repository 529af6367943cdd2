#include "exchange/eshop/EShopPasutijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/WebImporti.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDateTime>
#include <QRegularExpression>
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

struct Grozs {
    QString id;
    int klients = 0, strv = 0;
    std::optional<Klients> jauns;
    QDate datums;
    std::vector<Rinda> rindas;
    QString kluda; // why it is passed over; empty: good
};

// A line's text: the tagged values that hold names are UTF-8, the rest the shop's 8-bit code page.
QString vertiba(const QByteArray& rinda, const char* tags, bool utf8) {
    return XMLElementaVertiba(utf8 ? QString::fromUtf8(rinda) : core::fromCp1257(rinda), QLatin1String(tags), 1);
}

bool ir(const QByteArray& rinda, const char* tags) {
    return rinda.contains(tags);
}

int vesels(const QString& t, bool& ok) {
    return t.trimmed().toInt(&ok);
}

std::vector<Grozs> lasitGrozus(const QByteArray& saturs) {
    QByteArray t = saturs;
    t.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> rindas = t.split('\n');
    std::vector<Grozs> grozi;
    Grozs* g = nullptr;
    enum { Arpus, Galva, Pircejs, Preces } vieta = Arpus;
    for (const QByteArray& r : rindas) {
        if (ir(r, "<basket>")) {
            if (g && vieta != Arpus && g->kluda.isEmpty()) g->kluda = QStringLiteral("grozs bez </basket>");
            grozi.push_back(Grozs{});
            g = &grozi.back();
            vieta = Galva;
            continue;
        }
        if (!g || vieta == Arpus) continue;
        if (vieta == Preces) {
            if (ir(r, "</basket>")) {
                vieta = Arpus;
                continue;
            }
            if (ir(r, "<id>")) {
                Rinda rn;
                bool ok = false;
                rn.prece = vesels(vertiba(r, "id", false), ok);
                rn.precesAtslegaIr = ok;
                if (!ok) rn.prece = 0;
                g->rindas.push_back(rn);
            }
            const bool elements = ir(r, "<article>") || ir(r, "<name>") || ir(r, "<measure>") ||
                                  ir(r, "<price>") || ir(r, "<count>");
            if (!elements) continue;
            if (g->rindas.empty() || g->rindas.back().pabeigta) g->rindas.push_back(Rinda{});
            Rinda& rn = g->rindas.back();
            if (ir(r, "<article>")) rn.artikuls = vertiba(r, "article", false);
            if (ir(r, "<name>")) rn.nosaukums = vertiba(r, "name", true);
            if (ir(r, "<measure>")) rn.mervieniba = vertiba(r, "measure", true);
            if (ir(r, "<price>")) {
                const auto v = core::parseNumber(vertiba(r, "price", false));
                if (!v && g->kluda.isEmpty()) g->kluda = QStringLiteral("cena nav skaitlis");
                rn.cena = v.value_or(0);
            }
            if (ir(r, "<count>")) {
                const auto v = core::parseNumber(vertiba(r, "count", false));
                if (!v && g->kluda.isEmpty()) g->kluda = QStringLiteral("daudzums nav skaitlis");
                rn.daudzums = v.value_or(0);
                rn.pabeigta = true;
            }
            continue;
        }
        if (vieta == Pircejs) {
            Klients& k = *g->jauns;
            if (ir(r, "</userdata>")) {
                vieta = Galva;
                continue;
            }
            const auto v = [&](const char* tags, bool utf8) { return vertiba(r, tags, utf8); };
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
            continue;
        }
        // the head
        if (ir(r, "<goods>")) {
            vieta = Preces;
            if (g->id.isEmpty() && g->kluda.isEmpty()) g->kluda = QStringLiteral("nav pasūtījuma numura");
            if (!g->datums.isValid() && g->kluda.isEmpty()) g->kluda = QStringLiteral("nav derīga datuma");
            continue;
        }
        if (ir(r, "<id_user>")) {
            bool ok = false;
            g->klients = vesels(vertiba(r, "id_user", false), ok);
            if (!ok) g->klients = 0;
        } else if (ir(r, "<id_klstrukturv>")) {
            bool ok = false;
            g->strv = vesels(vertiba(r, "id_klstrukturv", false), ok);
            if (!ok) g->strv = 0;
        } else if (ir(r, "<id>")) {
            g->id = vertiba(r, "id", false).trimmed();
        }
        if (ir(r, "<userdata>")) {
            g->jauns = Klients{};
            vieta = Pircejs;
        }
        if (ir(r, "<date>")) {
            const QString d = r.mid(r.indexOf("<date>") + 6, 10);
            g->datums = QDate::fromString(QString(d).replace(QLatin1Char('-'), QLatin1Char('.')),
                                          QStringLiteral("dd.MM.yyyy"));
        }
    }
    if (g && vieta != Arpus && g->kluda.isEmpty()) g->kluda = QStringLiteral("grozs bez </basket>");
    for (Grozs& gr : grozi) // a line without its count is not an order line
        std::erase_if(gr.rindas, [](const Rinda& r) { return !r.pabeigta; });
    return grozi;
}

// The buyer: a known e-shop client by key, else one by e-mail, else a new client.
int pircejs(db::Connection& c, const Lietotajs& l, Grozs& g) {
    if (g.klients > 0) {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = :K AND E_KLIENTS = 'T'"), &c.shared());
        q.setParam(u"K", g.klients);
        q.open();
        if (q.field(0).asInt() > 0) return g.klients;
    }
    if (!g.jauns) return g.klients > 0 ? 1 : g.klients; // the writer puts an unknown key on client 1
    const Klients& k = *g.jauns;
    if (!k.epasts.isEmpty()) {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"),
                    &c.shared());
        q.setParam(u"E", k.epasts);
        q.open();
        if (!q.eof()) return q.field(0).asInt();
    }
    const QString gnos =
        !k.gnos.isEmpty() ? k.gnos : (!k.sanemPersona.isEmpty() ? k.sanemPersona : QStringLiteral("Bez nosaukuma"));
    const int banka = k.bic.isEmpty() && k.bankasNos.isEmpty() ? 0 : BankaAtrastVaiIevietot(c, k.bankasNos, k.bic);
    db::Query q(c,
                QStringLiteral("INSERT INTO N_KLIENT (ISKLGRUPA, PIRCEJS, E_KLIENTS, SPECPVNLIKME, GNOS, SANEMPERSONA, "
                               "TELEFONS, ADRESE, KONTS, ISBANKA, PASTINDEKS, VALSTS, PILSETA, SUBSCRIBE_MAIL, REGNR, "
                               "PVNKODS) VALUES (1, 'T', 'T', -1, :GNOS, :SP, :TEL, :ADR, :KONTS, :BANKA, :PI, :VAL, "
                               ":PIL, :EP, :REG, :PVN) RETURNING ISN"),
                &c.shared());
    q.setParam(u"GNOS", gnos).setParam(u"SP", k.sanemPersona).setParam(u"TEL", k.telefons);
    q.setParam(u"ADR", k.adrese).setParam(u"KONTS", k.konts).setParam(u"BANKA", banka > 0 ? db::Value(banka) : db::Value());
    q.setParam(u"PI", k.pastIndekss).setParam(u"VAL", k.valsts).setParam(u"PIL", k.pilseta);
    q.setParam(u"EP", k.epasts).setParam(u"REG", k.regNr).setParam(u"PVN", k.pvnKods);
    q.open();
    const int isn = q.field(0).asInt();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), gnos, QStringLiteral("N_KLIENT"), core::today(), isn,
                      QStringLiteral("No E-veikala XML"));
    return isn;
}

double konsign(db::Connection& c, int klients) {
    db::Query q(c, QStringLiteral("SELECT KONSIGN FROM N_KLIENT WHERE ISN = :K"), &c.shared());
    q.setParam(u"K", klients);
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

} // namespace

QString ArhivaVards(const QDateTime& t) {
    return QStringLiteral("WWW_Pasutijumi_") + t.toString(QStringLiteral("dd_MM_yyyy")) + QLatin1Char('_') +
           t.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
}

PasutijumuIznakums ImportetPasutijumus(db::Connection& c, const Lietotajs& l, const QByteArray& saturs, int nodala,
                                       double nokPvn, const QString& veikals,
                                       const std::function<void(const QString&)>& zinojums) {
    PasutijumuIznakums iz;
    for (Grozs& g : lasitGrozus(saturs)) {
        if (!g.kluda.isEmpty()) {
            zinojums(QStringLiteral("Pasūtījums %1 netika nolasīts: %2").arg(g.id, g.kluda));
            ++iz.izlaisti;
            continue;
        }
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
        } catch (const core::Error& e) {
            zinojums(QStringLiteral("Pasūtījums %1 netika ierakstīts: %2").arg(g.id, e.message()));
            ++iz.kludaini;
        }
    }
    return iz;
}
