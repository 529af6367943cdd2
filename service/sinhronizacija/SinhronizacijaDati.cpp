#include "service/sinhronizacija/SinhronizacijaDati.h"

#include "common/stock/TekAtlikumi.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <ibase.h>
#include <memory>

QString KatalogaIeraksts::teksts() const {
    const QString ip = ipAdrese.trimmed().isEmpty() ? QString(11, QLatin1Char(' ')) : ipAdrese.trimmed();
    return (sinhronizet ? QStringLiteral("X |") : QStringLiteral("- |")) + ip + QLatin1Char('|') + cels +
           QLatin1Char('|');
}

QString KatalogaIeraksts::datuBaze() const {
    return ipAdrese.isEmpty() ? cels : ipAdrese + QLatin1Char(':') + cels;
}

KatalogaIeraksts KatalogaIeraksts::lasit(const QString& ieraksts) {
    const QStringList d = ieraksts.split(QLatin1Char('|'));
    KatalogaIeraksts k;
    k.sinhronizet = d.value(0).trimmed() == QLatin1String("X");
    k.ipAdrese = d.value(1).trimmed();
    k.cels = d.value(2).trimmed();
    return k;
}

QStringList SadalitKatalogu(const QString& katalogs) {
    QStringList r;
    int sakums = 0;
    while (sakums < katalogs.size()) {
        int beigas = sakums - 1;
        for (int n = 0; n < 3 && beigas + 1 <= katalogs.size(); ++n) {
            beigas = katalogs.indexOf(QLatin1Char('|'), beigas + 1);
            if (beigas < 0) break;
        }
        const int lidz = beigas < 0 ? int(katalogs.size()) : beigas + 1;
        const QString ieraksts = katalogs.mid(sakums, lidz - sakums);
        if (!ieraksts.trimmed().isEmpty()) r << ieraksts;
        sakums = lidz;
    }
    return r;
}

bool IrZudisSavienojums(const std::exception& e) {
    if (dynamic_cast<const SavienojumsZudis*>(&e)) return true;
    const auto* d = dynamic_cast<const db::Error*>(&e);
    if (!d) return false;
    switch (d->gdsCode()) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_net_connect_err:
    case isc_net_connect_listen_err:
    case isc_lost_db_connection:
    case isc_shutdown:
    case isc_att_shutdown:
    case isc_shutinprog:
    case isc_bad_db_handle:
        return true;
    default:
        return false;
    }
}

namespace {

// References an added row carries, translated through the key map; the rest are fixed values.
struct Atsauce {
    const char* tabula;
    const char* kolonna;
    const char* uz; // the table it points into, or nullptr for the fixed value
    int vertiba;
};
const Atsauce kAtsauces[] = {
    {"N_KLIENT", "ISBANKA", "N_BANKA", 0},
    {"N_KLIENT", "ISKLGRUPA", "N_KLGRUP", 0},
    {"N_KLIENT", "ISLICENC", "N_LICENC", 0},
    {"N_KLIENT", "ISKLAGENTS", "N_AGENTS", 0},
    {"N_KLIENT", "ISMASINA", "N_MASINA", 0},
    {"N_KLIENT", "MAKSAT_ISBANKA", "N_BANKA", 0},
    {"N_KLPREC", "ISLICENC", "N_LICENC", 0},
    {"N_KLPREC", "ISPRECDEP", "N_DEPART", 0},
    {"N_KLPREC", "ISPRKLIENT", "N_KLIENT", 0},
    {"N_KLPREC", "ISPRGRUPA", "N_PRGRUP", 0},
    {"N_KLPREC", "ISPAPILDGRUP1", "N_PAPILDGRUP1", 0},
    {"N_KLPREC", "ISPAPILDGRUP2", "N_PAPILDGRUP2", 0},
    {"N_KLPREC", "ISPAPILDGRUP3", "N_PAPILDGRUP3", 0},
    {"N_KLPREC", "ISSERTIF1", nullptr, 1},
    {"N_KLPREC", "ISSERTIF2", nullptr, 1},
    {"N_KLPREC", "ISSERTIF3", nullptr, 1},
    {"N_KLPREC", "ISSERTIF4", nullptr, 1},
    {"N_PRGRUP", "ISPARENT", nullptr, 0},
};

const Atsauce* AtrastAtsauci(const QString& tabula, const QString& kolonna) {
    for (const Atsauce& a : kAtsauces)
        if (tabula == QLatin1String(a.tabula) && kolonna == QLatin1String(a.kolonna)) return &a;
    return nullptr;
}

void Parmest(const std::exception& e) {
    if (IrZudisSavienojums(e)) throw SavienojumsZudis(QString::fromUtf8(e.what()));
}

} // namespace

AtslegasKarte::AtslegasKarte(db::Connection& no, db::Connection& uz, const SinhronizacijasOpcijas& o,
                             StatusaRinda s)
    : m_no(no), m_uz(uz), m_o(o), m_s(std::move(s)) {
    if (!m_s) m_s = [](const QString&) {};
}

const QStringList& AtslegasKarte::Tabulas() {
    static const QStringList t{
        QStringLiteral("N_BANKA"),       QStringLiteral("N_DEPART"),      QStringLiteral("N_KLGRUP"),
        QStringLiteral("N_KLIENT"),      QStringLiteral("N_KLPREC"),      QStringLiteral("N_LICENC"),
        QStringLiteral("N_PRGRUP"),      QStringLiteral("N_AGENTS"),      QStringLiteral("N_PAPILDGRUP1"),
        QStringLiteral("N_PAPILDGRUP2"), QStringLiteral("N_PAPILDGRUP3"), QStringLiteral("N_MASINA")};
    return t;
}

int AtslegasKarte::JaunaisISN(const QString& tabula, qint64 avotaIsn) {
    if (avotaIsn == 0) return 1;
    const auto t = m_pari.constFind(tabula);
    if (t != m_pari.cend())
        if (const auto p = t->constFind(avotaIsn); p != t->cend()) return *p;
    if (avotaIsn < 0 || !Tabulas().contains(tabula)) return 1;
    const int r = Meklet(tabula, avotaIsn);
    return r > 0 ? r : 1;
}

const QStringList& AtslegasKarte::MerkaKolonnas(const QString& tabula) {
    auto i = m_kolonnas.find(tabula);
    if (i != m_kolonnas.end()) return *i;
    QStringList k;
    // stored columns only: a computed one cannot take a value
    db::Query q(m_uz, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                                     "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                     "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
                                     "ORDER BY RF.RDB$FIELD_POSITION"));
    q.setParam(u"T", tabula);
    for (q.open(); !q.eof(); q.next())
        k << q.field(0).asString();
    return *m_kolonnas.insert(tabula, k);
}

// The target row that stands for the source row: goods by article (by name without one), clients by
// the chosen identity (by name when it is empty), every other table by name. 0 when none.
int AtslegasKarte::Atrast(const QString& tabula, const db::Query& avots) {
    QString kolonna = QStringLiteral("GNOS");
    const auto ir = [&](const char* k) {
        const int i = avots.fieldIndex(QString::fromLatin1(k));
        return i >= 0 && !avots.field(i).asString().trimmed().isEmpty();
    };
    if (tabula == QLatin1String("N_KLPREC") && ir("ARTIKULS"))
        kolonna = QStringLiteral("ARTIKULS");
    else if (tabula == QLatin1String("N_KLIENT") && m_o.klientuSalidz == 1 && ir("REGNR"))
        kolonna = QStringLiteral("REGNR");
    else if (tabula == QLatin1String("N_KLIENT") && m_o.klientuSalidz == 2 && ir("IDKODS"))
        kolonna = QStringLiteral("IDKODS");
    // the table is one of the fixed list and the column one of the three above
    db::Query q(m_uz,
                QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE %2 = :V ORDER BY ISN").arg(tabula, kolonna));
    q.setParam(u"V", avots.field(kolonna).value());
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

int AtslegasKarte::Meklet(const QString& tabula, qint64 avotaIsn) {
    m_s(tabula + QStringLiteral(" Meklē ISN=") + QString::number(avotaIsn));
    try {
        db::Query a(m_no, QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(tabula));
        a.setParam(u"ISN", avotaIsn);
        a.open();
        if (a.eof()) {
            // a reference to a row the source lacks: the default row, asked for once
            Pievienot(tabula, avotaIsn, 1);
            ++m_uzViens[tabula];
            return 1;
        }
        int r = Atrast(tabula, a);
        if (r > 0)
            Pievienot(tabula, avotaIsn, r);
        else
            r = PievienotIerakstu(tabula, a);
        return r > 0 ? r : 1;
    } catch (const std::exception& e) {
        Parmest(e);
        m_s(QString::fromUtf8(e.what()));
        return 1;
    }
}

int AtslegasKarte::PievienotIerakstu(const QString& tabula, const db::Query& avots) {
    const QStringList& merkis = MerkaKolonnas(tabula);
    m_s(QStringLiteral("Pievienoju ") +
        (avots.fieldIndex(u"GNOS") >= 0 ? avots.field(u"GNOS").asString() : QString()));
    QStringList kolonnas;
    db::Params p;
    for (int i = 0; i < avots.fieldCount(); ++i) {
        const QString k = avots.fieldName(i);
        // the key is the target's own: its trigger gives the next value of its generator
        if (k == QLatin1String("ISN") || !merkis.contains(k)) continue;
        kolonnas << k;
        if (const Atsauce* a = AtrastAtsauci(tabula, k)) {
            // a fixed value whatever the source holds; a missing reference stays missing
            if (!a->uz)
                p.set(k, a->vertiba);
            else if (avots.field(i).isNull())
                p.set(k, db::Value());
            else
                p.set(k, JaunaisISN(QLatin1String(a->uz), avots.field(i).asInt64()));
        } else {
            p.set(k, avots.field(i).value());
        }
    }
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
            .arg(tabula, kolonnas.join(QLatin1Char(',')), kolonnas.join(QStringLiteral(",:")));
    try {
        // the rows the map adds are kept whatever becomes of the documents that asked for them
        db::SaveScope save(m_uz);
        const int jauns = int(db::insertReturning(m_uz, sql, p));
        save.commit();
        Pievienot(tabula, avots.field(u"ISN").asInt64(), jauns);
        ++m_pievienoti[tabula];
        return jauns;
    } catch (const std::exception& e) {
        Parmest(e);
        m_s(QString::fromUtf8(e.what()));
        return 0;
    }
}

void AtslegasKarte::KopetKlasifikatoru(const QString& tabula, const QString& sql) {
    if (sql == QLatin1String("NAV")) return;
    m_s(tabula);
    try {
        db::Query a(m_no, sql.isEmpty() ? QStringLiteral("SELECT * FROM %1 ORDER BY ISN").arg(tabula) : sql);
        const QStringList vardi = a.paramNames();
        if (vardi.contains(QLatin1String("DAT_NO"))) a.setParam(u"DAT_NO", m_o.datumsNo);
        if (vardi.contains(QLatin1String("DAT_LIDZ"))) a.setParam(u"DAT_LIDZ", m_o.datumsLidz);
        a.open();
        a.fetchAll();
        a.first();
        int n = 0;
        for (; !a.eof(); a.next()) {
            m_s(tabula + QLatin1Char(' ') + QString::number(++n));
            const qint64 avotaIsn = a.field(u"ISN").asInt64();
            if (m_pari.value(tabula).contains(avotaIsn)) continue;
            const int r = Atrast(tabula, a);
            if (r < 1)
                PievienotIerakstu(tabula, a);
            else
                Pievienot(tabula, avotaIsn, r);
        }
    } catch (const std::exception& e) {
        Parmest(e);
        // the rest of this table is left; the run goes on with the next one
        m_s(QString::fromUtf8(e.what()));
    }
    if (tabula == QLatin1String("N_PRGRUP")) {
        // a group whose parent the target lacks moves to the top of the tree
        db::SaveScope save(m_uz);
        db::Query(m_uz,
                  QStringLiteral("UPDATE N_PRGRUP G SET ISPARENT = 0 WHERE ISPARENT <> 0 AND NOT EXISTS "
                                 "(SELECT 1 FROM N_PRGRUP P WHERE P.ISN = G.ISPARENT)"))
            .exec();
        save.commit();
    }
}

namespace {

struct DokumentuVeids {
    bool SinhronizacijasOpcijas::*ieslegts;
    const char* galva;
    const char* datums;
    const char* rindas; // nullptr: the header alone
    const char* saite;
    bool klienti;
};
const DokumentuVeids kVeidi[] = {
    {&SinhronizacijasOpcijas::sanemsana, "O_PAVADZ", "DAT_SANEM", "O_PRECE", "ISPAVADZ", true},
    {&SinhronizacijasOpcijas::izrakstisana, "O_PAVOUT", "DATUMS", "O_PRCOUT", "ISPAVOUT", true},
    {&SinhronizacijasOpcijas::atgriezt, "O_ATGPAV", "DATUMS", "O_ATGPRC", "ISATGPAV", true},
    {&SinhronizacijasOpcijas::atlikumi, "O_PRATL_PAV", "DATUMS", "O_PRATL_PRC", "ISPRATLPAV", false},
    {&SinhronizacijasOpcijas::parvietosana, "O_PARPAV", "DATUMS", "O_PARPRC", "ISPARVPAV", false},
    {&SinhronizacijasOpcijas::apmaksas, "O_APMAKS", "APMAKS_DAT", nullptr, nullptr, true},
    {&SinhronizacijasOpcijas::pasutijumi, "O_PASPAV", "DATUMS", "O_PASPRC", "ISPASPAV", true},
    {&SinhronizacijasOpcijas::parcenosana, "O_PARCPV", "DATUMS", "O_PARCPR", "ISPARCPV", false},
};

} // namespace

QString KlasifikatoruAtlasesSQL(const QString& tabula, const SinhronizacijasOpcijas& o) {
    QStringList nosacijumi;
    const bool klienti = tabula == QLatin1String("N_KLIENT");
    for (const DokumentuVeids& v : kVeidi) {
        if (!(o.*v.ieslegts)) continue;
        const QString galva = QLatin1String(v.galva), datums = QLatin1String(v.datums);
        const QString perioda = QStringLiteral("%1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ").arg(galva, datums);
        if (klienti) {
            if (v.klienti)
                nosacijumi << QStringLiteral("N_KLIENT.ISN IN (SELECT %1.ISKLIENT FROM %1 WHERE %2)")
                                  .arg(galva, perioda);
            continue;
        }
        if (!v.rindas) continue;
        const QString rindas = QLatin1String(v.rindas), saite = QLatin1String(v.saite);
        const QString preces = QStringLiteral("SELECT %1.ISPRECE FROM %1 JOIN %2 ON %1.%3 = %2.ISN WHERE %4")
                                   .arg(rindas, galva, saite, perioda);
        if (tabula == QLatin1String("N_PRGRUP"))
            nosacijumi << QStringLiteral(
                              "N_PRGRUP.ISN IN (SELECT K.ISPRGRUPA FROM N_KLPREC K WHERE K.ISN IN (%1))")
                              .arg(preces);
        else
            nosacijumi << QStringLiteral("N_KLPREC.ISN IN (%1)").arg(preces);
    }
    if (nosacijumi.isEmpty() && klienti) return QStringLiteral("NAV");
    QString sql = QStringLiteral("SELECT %1.* FROM %1").arg(tabula);
    if (!nosacijumi.isEmpty()) sql += QStringLiteral(" WHERE ") + nosacijumi.join(QStringLiteral(" OR "));
    return sql + QStringLiteral(" ORDER BY ") + tabula + QStringLiteral(".ISN");
}

void SinhronizetPasu(db::Connection& no, db::Connection& uz, const SinhronizacijasOpcijas& o,
                     const StatusaRinda& s) {
    AtslegasKarte k(no, uz, o, s);
    if (o.klienti) k.KopetKlasifikatoru(QStringLiteral("N_BANKA"));
    if (o.agenti) k.KopetKlasifikatoru(QStringLiteral("N_AGENTS"));
    if (o.nodalas) k.KopetKlasifikatoru(QStringLiteral("N_DEPART"));
    if (o.klienti) k.KopetKlasifikatoru(QStringLiteral("N_KLGRUP"));
    k.KopetKlasifikatoru(QStringLiteral("N_PRGRUP"),
                         o.zovade ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_PRGRUP"), o));
    for (const char* t : {"N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3"})
        k.KopetKlasifikatoru(QLatin1String(t));
    if (o.klienti || o.mainitKlientus)
        k.KopetKlasifikatoru(QStringLiteral("N_KLIENT"),
                             o.klienti ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_KLIENT"), o));
    if (o.zovade || o.mainitPrecesBezCenam || o.mainitPrecuCenas)
        k.KopetKlasifikatoru(QStringLiteral("N_KLPREC"),
                             o.zovade ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_KLPREC"), o));
}

int ProcessSagatavo(const KatalogaIeraksts& k, const db::ConnectParams& veidne,
                    const SinhronizacijasOpcijas& o, const StatusaRinda& s) {
    const QString darba = veidne.database;
    std::vector<int> virzieni;
    if (o.apmainasVeids == 0 || o.apmainasVeids == 2) virzieni.push_back(1);
    if (o.apmainasVeids == 1 || o.apmainasVeids == 2) virzieni.push_back(2);
    for (int v : virzieni) {
        db::ConnectParams no = veidne, uz = veidne;
        (v == 1 ? no : uz).database = k.datuBaze();
        (v == 1 ? uz : no).database = darba;
        std::unique_ptr<db::Connection> cNo, cUz;
        try {
            cNo = db::Connection::attach(no);
            cUz = db::Connection::attach(uz);
        } catch (const std::exception& e) {
            s(QString::fromUtf8(e.what()));
            return -1;
        }
        try {
            SinhronizetPasu(*cNo, *cUz, o, s);
        } catch (const std::exception& e) {
            if (!IrZudisSavienojums(e)) throw;
            s(QString::fromUtf8(e.what()));
            return -1;
        }
    }
    if (o.parrekinatAtlikumus) {
        s(QStringLiteral("Pārrēķinu tekošos atlikumus..."));
        db::ConnectParams p = veidne;
        auto c = db::Connection::attach(p);
        auto tr = c->newTransaction();
        PrarekinatTekAtlikumus(*c, *tr);
    }
    return 1;
}
