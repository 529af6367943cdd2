#include "reports/declarations/PVN1Dati.h"

#include "platform/db/Query.h"
#include "platform/xml/XmlTextWriter.h"
#include "reports/declarations/DeklaracijuSql.h"

#include <map>

namespace {
// Waybills from 150 EUR net are declared one by one.
constexpr double Robeza = 150;
} // namespace

// The value is an index into the letters: 0 gives "A", 4 "T", 6 "V". The range test keeps other
// values from reading outside the table and gives them an empty string, so its bound has to change
// together with the table.
QString PVN1Rinda::DarijumaVeids() const {
    static const char* const burti[] = {"A", "I", "N", "K", "T", "Z", "V"};
    return darijumaVeids >= 0 && darijumaVeids < 7 ? QString::fromLatin1(burti[darijumaVeids]) : QString();
}

QString PVN1Rinda::DokumentaVeids() const {
    if (izrakstitas && veids == 2) return QStringLiteral("V");
    if (izrakstitas && veids == 3) return QStringLiteral("T");
    return dokumentaVeids >= 0 ? QString::number(dokumentaVeids + 1) : QString();
}

// Series "AB" with number "123" gives "AB-123"; without a series the number stands alone, with no
// leading hyphen.
QString PVN1Rinda::Numurs() const {
    return serija.isEmpty() ? numurs : serija + QLatin1Char('-') + numurs;
}

// Each document is judged alone first, and just those below the limit are added up per client. A
// supplier with 200 and 100 net gets a row of 200 while the 100 goes into the last line; one with
// 100 and 60 gets a single sum of 160. The last line is added in any case, so the result is never
// empty.
std::vector<PVN1Rinda> PVNSagrupet(const std::vector<PVNDokuments>& dokumenti, const QDate& no,
                                   bool izrakstitas) {
    std::vector<PVN1Rinda> lielie, summas;
    struct Partneris {
        QString nosaukums, pvnKods;
        double bezPvn = 0, pvn = 0;
    };
    // Keyed by the client's ISN, so the map runs in key order, not in the order of the documents;
    // that is why the print order is kept apart in `seciba`.
    std::map<qint64, Partneris> mazie;
    std::vector<qint64> seciba; // the partners of small documents in print order
    for (const PVNDokuments& d : dokumenti) {
        // The limit applies to the net amount and includes its own value: 150.00 stands alone,
        // 149.99 is summed. A negative document also falls below it and lowers its client's sum.
        if (d.bezPvn >= Robeza) {
            PVN1Rinda r;
            r.veids = 1;
            r.izrakstitas = izrakstitas;
            r.klients = d.nosaukums;
            r.numurs = d.numurs;
            r.pvnKods = d.pvnKods;
            r.serija = d.serija;
            r.deklaracijasRinda = d.deklaracijasRinda;
            r.datums = d.datums;
            r.bezPvn = d.bezPvn;
            r.pvn = d.pvn;
            r.darijumaVeids = d.darijumaVeids;
            r.dokumentaVeids = d.dokumentaVeids;
            lielie.push_back(r);
            continue;
        }
        // The name and VAT number come from the client's first small document; later ones add
        // amounts only.
        auto [i, jauns] = mazie.try_emplace(d.klients);
        if (jauns) {
            i->second.nosaukums = d.nosaukums;
            i->second.pvnKods = d.pvnKods;
            seciba.push_back(d.klients);
        }
        i->second.bezPvn += d.bezPvn;
        i->second.pvn += d.pvn;
    }
    // The amounts of this line stay unset until a client's sum is added to it, which keeps "no
    // small documents" apart from a total of zero. Deal kind 4 prints as "T"; document kind 0
    // prints as "1" in part I, while in part III row kind 3 prints "T" instead.
    PVN1Rinda zem;
    zem.veids = 3;
    zem.izrakstitas = izrakstitas;
    zem.klients = QString::fromUtf8(ZemRobezas);
    zem.datums = no;
    zem.darijumaVeids = 4;
    zem.dokumentaVeids = 0;
    if (izrakstitas) zem.deklaracijasRinda = QStringLiteral("41");
    for (qint64 k : seciba) {
        // Every key in `seciba` was stored together with its map entry, so this lookup never
        // creates an empty partner.
        const Partneris& s = mazie[k];
        if (s.bezPvn >= Robeza) {
            PVN1Rinda r;
            r.veids = 2;
            r.izrakstitas = izrakstitas;
            r.klients = s.nosaukums;
            r.pvnKods = s.pvnKods;
            r.bezPvn = s.bezPvn;
            r.pvn = s.pvn;
            if (izrakstitas) {
                // a client's sum is dated with the period and declared on line 41
                r.datums = no;
                r.deklaracijasRinda = QStringLiteral("41");
            } else {
                // Deal kind 6 prints as "V" and document kind -1 as empty. No date is set, since
                // the sum covers several waybills.
                r.numurs = QStringLiteral(" ");
                r.darijumaVeids = 6;
                r.dokumentaVeids = -1;
            }
            summas.push_back(r);
        } else {
            // value_or(0) lets the first sum turn the unset amount into a number.
            zem.bezPvn = zem.bezPvn.value_or(0) + s.bezPvn;
            zem.pvn = zem.pvn.value_or(0) + s.pvn;
        }
    }
    std::vector<PVN1Rinda> rindas = std::move(lielie);
    rindas.insert(rindas.end(), summas.begin(), summas.end());
    rindas.push_back(zem);
    return rindas;
}

namespace {

// Part I's statement has no PVN_RINDASNR column and part III's has no PVN_DARVEIDS, so the flag
// must match the statement passed in; the field that is not read keeps its default. The documents
// keep the statement's order, which PVNSagrupet carries over to the rows.
std::vector<PVNDokuments> LasitDokumentus(db::Connection& c, db::Transaction& lasisana, const QString& sql,
                                          const db::Params& parametri, bool izrakstitas) {
    db::Query q(c, sql, &lasisana);
    q.setParams(parametri);
    std::vector<PVNDokuments> d;
    for (q.open(); !q.eof(); q.next()) {
        PVNDokuments x;
        x.klients = q.field(u"KLISN").asInt64();
        x.nosaukums = q.field(u"KLIENTS").asString();
        x.numurs = q.field(u"NR_PAVADZ").asString();
        x.datums = q.field(u"DATUMS").asDate();
        x.pvnKods = q.field(u"PVNKODS").asString();
        x.bezPvn = q.field(u"BEZPVNSUMMA").asDouble();
        x.pvn = q.field(u"PVNSUMMA").asDouble();
        x.serija = q.field(u"PZ_SERIJA").asString();
        x.dokumentaVeids = q.field(u"PVN_DOKVEIDS").asInt();
        if (izrakstitas)
            x.deklaracijasRinda = q.field(u"PVN_RINDASNR").asString();
        else
            x.darijumaVeids = q.field(u"PVN_DARVEIDS").asInt();
        d.push_back(x);
    }
    return d;
}

} // namespace

// Deal kinds 5 to 7 are left out here because PVN2Rindas takes them. NULL needs its own test, as
// NULL < 5 is not true in SQL; a NULL flag on the client is likewise accepted beside 'F'.
std::vector<PVN1Rinda> PVN1Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p) {
    db::Params parametri;
    // The period is half open: a waybill dated exactly DATPEC stays out. DeklAtlase is given the
    // same parameter set below, so the set is complete only once the whole statement has been
    // built.
    DeklPeriods(p.no, p.lidz, parametri);
    const QString sql =
        QStringLiteral(
            "SELECT O_PAVADZ.ISN, N_KLIENT.ISN KLISN, N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, "
            "O_PAVADZ.DAT_PAVADZ DATUMS, N_KLIENT.PVNKODS, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, "
            "O_PAVADZ.PZ_SERIJA, O_PAVADZ.PVN_DARVEIDS, O_PAVADZ.PVN_DOKVEIDS "
            "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
            "WHERE O_PAVADZ.DAT_PAVADZ >= :DATNO AND O_PAVADZ.DAT_PAVADZ < :DATPEC "
            "AND (O_PAVADZ.PVN_DARVEIDS < 5 OR O_PAVADZ.PVN_DARVEIDS IS NULL) AND O_PAVADZ.PVNSUMMA > 0 "
            "AND (N_KLIENT.NAVAPGRNOD = 'F' OR N_KLIENT.NAVAPGRNOD IS NULL)") +
        DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_PAVADZ"), QString(),
                   QStringLiteral("ATL"), parametri) +
        DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVADZ")) +
        QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.ISN");
    return PVNSagrupet(LasitDokumentus(c, lasisana, sql, parametri, false), p.no, false);
}

// Sales come from O_PAVOUT, which is dated by DATUMS and supplies the VAT return line in place of
// the deal kind; the `true` passed on twice below belongs to exactly this column list.
std::vector<PVN1Rinda> PVN3Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p) {
    db::Params parametri;
    DeklPeriods(p.no, p.lidz, parametri);
    const QString sql =
        QStringLiteral("SELECT O_PAVOUT.ISN, N_KLIENT.ISN KLISN, N_KLIENT.GNOS KLIENTS, O_PAVOUT.NR_PAVADZ, "
                       "O_PAVOUT.DATUMS, N_KLIENT.PVNKODS, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, "
                       "O_PAVOUT.PZ_SERIJA, O_PAVOUT.PVN_DOKVEIDS, O_PAVOUT.PVN_RINDASNR "
                       "FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                       "WHERE O_PAVOUT.DATUMS >= :DATNO AND O_PAVOUT.DATUMS < :DATPEC") +
        DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_PAVOUT"), QString(),
                   QStringLiteral("ATL"), parametri) +
        DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT")) +
        QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.ISN");
    return PVNSagrupet(LasitDokumentus(c, lasisana, sql, parametri, true), p.no, true);
}

// Takes the row with the lowest key from each of the two settings tables. They are read
// independently, so an empty table leaves only its own fields empty.
EdsFirma LasitEdsFirmu(db::Connection& c, db::Transaction& lasisana) {
    EdsFirma f;
    db::Query i(c,
                QStringLiteral(
                    "SELECT FIRST 1 ISIORGNOS, ISINOD_NR, ISIORGTEL, ISIFROM_ADRESS, ISINORREKINS, ISIORGADR "
                    "FROM N_ISI ORDER BY ISN"),
                &lasisana);
    i.open();
    if (!i.eof()) {
        f.nosaukums = i.field(u"ISIORGNOS").asString();
        f.nodoklaNr = i.field(u"ISINOD_NR").asString();
        f.telefons = i.field(u"ISIORGTEL").asString();
        // the firm's address its mail goes from, as the other declarations give it: the mail server's
        // user name need be no address at all
        f.epasts = i.field(u"ISIFROM_ADRESS").asString();
        f.konts = i.field(u"ISINORREKINS").asString();
        f.adrese = i.field(u"ISIORGADR").asString();
    }
    db::Query i2(
        c, QStringLiteral("SELECT FIRST 1 GRAMATV_AMATS, ISIGNOS_GRAMATV, VADITAJS FROM N_ISI2 ORDER BY ISN"),
        &lasisana);
    i2.open();
    if (!i2.eof()) {
        f.amats = i2.field(u"GRAMATV_AMATS").asString();
        f.gramatvedis = i2.field(u"ISIGNOS_GRAMATV").asString();
        f.vaditajs = i2.field(u"VADITAJS").asString();
    }
    return f;
}

namespace {
// One row of a part as both parts write it; part III names the deal by its document kind.
void RakstitPVNRindu(xml::XmlTextWriter& w, const PVN1Rinda& r, const QString& darijumaVeids) {
    const auto [valsts, numurs] = EdsPvnNumurs(r.pvnKods, 12);
    w.open(6, QStringLiteral("R"));
    w.element(8, QStringLiteral("DpValsts"), valsts);
    w.element(8, QStringLiteral("DpNumurs"), numurs);
    w.element(8, QStringLiteral("DpNosaukums"), EdsNosaukums(r.klients));
    w.element(8, QStringLiteral("DarVeids"), darijumaVeids);
    // The line of small documents may have no amounts; it is then written with zero.
    w.element(8, QStringLiteral("VertibaBezPvn"), EdsSumma(r.bezPvn.value_or(0)));
    w.element(8, QStringLiteral("PvnVertiba"), EdsSumma(r.pvn.value_or(0)));
    w.element(8, QStringLiteral("DokVeids"), r.DokumentaVeids());
    w.element(8, QStringLiteral("DokNumurs"), r.Numurs());
    w.element(8, QStringLiteral("DokDatums"), EdsDatums(r.datums));
    w.close(6, QStringLiteral("R"));
}
} // namespace

void RakstitPVN3Xml(const QString& cels, const EdsFirma& f, const QDate& no,
                    const std::vector<PVN1Rinda>& rindas) {
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral(" "));
    EdsPvnGalva(w, f, no.year());
    for (const char* dala : {"PVN1I", "PVN1II"}) {
        w.open(4, QString::fromLatin1(dala));
        w.close(4, QString::fromLatin1(dala));
    }
    w.open(2, QStringLiteral("PVN1III"));
    for (const PVN1Rinda& r : rindas)
        RakstitPVNRindu(w, r, r.DokumentaVeids());
    w.close(4, QStringLiteral("PVN1III"));
    // The root is closed here although no call in this method opens it: its opening belongs to the
    // head written by EdsPvnGalva, so the two names must stay equal.
    w.close(0, QStringLiteral("DokPVNv4"));
    w.commit();
}

// The counterpart of RakstitPVN3Xml: the rows fill part I, named by their deal letter, and the
// empty parts II and III follow.
void RakstitPVN1Xml(const QString& cels, const EdsFirma& f, const QDate& no,
                    const std::vector<PVN1Rinda>& rindas) {
    xml::XmlTextWriter w(cels, xml::Encoding::Cp1257, QStringLiteral(" "));
    EdsPvnGalva(w, f, no.year());
    w.open(4, QStringLiteral("PVN1I"));
    for (const PVN1Rinda& r : rindas)
        RakstitPVNRindu(w, r, r.DarijumaVeids());
    w.close(4, QStringLiteral("PVN1I"));
    for (const char* dala : {"PVN1II", "PVN1III"}) {
        w.open(4, QString::fromLatin1(dala));
        w.close(4, QString::fromLatin1(dala));
    }
    w.close(0, QStringLiteral("DokPVNv4"));
    w.commit();
}
