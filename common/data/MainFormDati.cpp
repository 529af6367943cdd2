#include "common/data/MainFormDati.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "platform/core/Color.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/Schema.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>

QColor NaudasZala() {
    return core::colorFromBgr(0xC0DCC0);
}

namespace {
// A database's value saved under the registry key, else the installation's default from the
// shipped settings file (never from the code).
QString bazesIestatijums(const QString& atslega, const QString& datuBazesNosaukums,
                         const QString& noklusejums) {
    reg::RegKey r;
    if (r.openKey(reg::root() + atslega, false)) {
        QString v;
        try {
            v = r.readString(datuBazesNosaukums);
        } catch (const core::Error&) {
        }
        if (!v.isEmpty()) return v;
    }
    QSettings defaults(QStringLiteral(":/common/noklusejumi.ini"), QSettings::IniFormat);
    return defaults.value(noklusejums).toString();
}
} // namespace

QString AdministratoraParole(const QString& datuBazesNosaukums) {
    // kept under the user's key by the login's list; one an administrator wrote in by hand is plain
    const QString v = bazesIestatijums(QStringLiteral("\\Bazes_Psw"), datuBazesNosaukums,
                                       QStringLiteral("DatuBaze/AdministratoraParole"));
    return LietotajaAizsardziba().Atklat(v);
}

QString AdministratoraLietotajs(const QString& datuBazesNosaukums) {
    const QString u = bazesIestatijums(QStringLiteral("\\Bazes_User"), datuBazesNosaukums,
                                       QStringLiteral("DatuBaze/AdministratoraLietotajs"));
    return u.isEmpty() ? QStringLiteral("SYSDBA") : u;
}

TMainFormDati::TMainFormDati() : m_iepriekssZurnals(DrukasZurnals()) {
    ObligatoLaukuKrasa = NaudasZala();
    // the print runs write their log row through this session while it is connected
    DrukasZurnals() = [this](const QString& key, const QString& note) {
        return ZOVADE_DB
                   ? InsertOperacijaFona(ZurnalaSavienojums(), AutoSavienojums(), LietotajaVards, key, note)
                   : std::future<void>();
    };
}

TMainFormDati::~TMainFormDati() {
    Atvienot();
    DrukasZurnals() = std::move(m_iepriekssZurnals);
}

db::Transaction& TMainFormDati::ZOVADE_DB_TRAN() {
    if (!ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return ZOVADE_DB->shared();
}

db::Connection& TMainFormDati::AutoSavienojums() {
    if (fdcZOVADE) return *fdcZOVADE;
    if (!ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *ZOVADE_DB;
}

db::Transaction& TMainFormDati::TRAN_APREKINS() {
    if (!ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    if (!m_aprekini) m_aprekini = ZOVADE_DB->newTransaction();
    return *m_aprekini;
}

db::Connection& TMainFormDati::dbVidevuDodu() {
    if (!m_videvuDodu) {
        db::ConnectParams p;
        if (ZOVADE_DB && BrevnikDatuBaze == ZOVADE_DB->params().database) {
            // the dictionary inside the firm's database: read as the login reads the rest of it, on its
            // attachment
            m_videvuDodu = db::Connection::beside(*ZOVADE_DB);
            return *m_videvuDodu;
        }
        p.database = BrevnikDatuBaze;
        p.password = AdministratoraParole(QString());
        p.user = AdministratoraLietotajs(QString());
        m_videvuDodu = db::Connection::attach(p);
    }
    return *m_videvuDodu;
}

void TMainFormDati::BeigtDikstavosasTransakcijas(qint64 minMs) {
    const auto beigt = [minMs](db::Transaction& t) {
        try {
            t.endIfIdle(minMs);
        } catch (const std::exception&) {
            // a connection gone: its next use tells the clerk
        }
    };
    if (ZOVADE_DB) beigt(ZOVADE_DB->shared());
    if (m_aprekini) beigt(*m_aprekini);
    if (m_videvuDodu) beigt(m_videvuDodu->shared());
}

std::shared_ptr<db::Connection> TMainFormDati::ZurnalaSavienojums() {
    if (!fdcZOVADE) return nullptr;
    if (!m_zurnals) {
        m_zurnals = db::Connection::beside(*fdcZOVADE);
        m_zurnals->setAutoCommit(true);
    }
    return m_zurnals;
}

// The translation reads and adds its texts on these connections: it stops before they go, until the
// session hands it the new ones.
void TMainFormDati::atlaistTulkosanu() {
    if (m_db) AtlaistTulkosanu(*m_db);
    if (m_fdc) AtlaistTulkosanu(*m_fdc);
}

void TMainFormDati::AtvienotZurnalu() {
    m_zurnals.reset(); // a row being written keeps its share until it is in
}

void TMainFormDati::Atvienot() {
    atlaistTulkosanu();
    m_aprekini.reset();
    m_videvuDodu.reset();
    AtvienotZurnalu();
    m_fdc.reset();
    fdcZOVADE = nullptr;
    m_db.reset();
    ZOVADE_DB = nullptr;
}

void TMainFormDati::PieslegtZOVADE_DB(const QString& path, const QString& password, const QString& user) {
    atlaistTulkosanu();
    AtvienotZurnalu();
    m_aprekini.reset();
    // the self-committing connection over the attachment let go goes with it
    if (m_fdc && m_db && m_fdc->sharesAttachment(*m_db)) {
        m_fdc.reset();
        fdcZOVADE = nullptr;
    }
    m_db.reset();
    ZOVADE_DB = nullptr;
    db::ConnectParams p;
    p.database = path;
    p.password = password;
    p.user = user;
    // Every database this program builds is UTF8: attach so at once and attach again without a
    // character set only for an older one. Closing the file's last attachment just to open it
    // again would throw away the engine's page and metadata caches at every sign-in.
    p.charset = QStringLiteral("UTF8");
    m_db = db::Connection::attach(p);
    ZOVADE_DB = m_db.get();
    DbUTF8 = ZOVADE_DB->databaseCharset() == QLatin1String("UTF8");
    if (!DbUTF8) {
        m_db.reset();
        ZOVADE_DB = nullptr;
        p.charset.clear();
        m_db = db::Connection::attach(p);
        ZOVADE_DB = m_db.get();
    }
    // a database built by a newer program may hold what this one would damage, and one that lacks
    // this program's schema files would take saves against tables that are not as it thinks: neither
    // stays connected, so nothing after the refusal works in it
    try {
        schema::verifyCurrent(*ZOVADE_DB);
    } catch (...) {
        m_db.reset();
        ZOVADE_DB = nullptr;
        throw;
    }
    ZOVADE_DBAfterConnect();
}

void TMainFormDati::PieslegtFdc(const QString& path, const QString& password, const QString& user) {
    if (m_fdc) AtlaistTulkosanu(*m_fdc);
    AtvienotZurnalu();
    m_fdc.reset();
    fdcZOVADE = nullptr;
    db::ConnectParams p;
    p.database = path;
    p.password = password;
    p.user = user;
    if (DbUTF8) p.charset = QStringLiteral("UTF8");
    // Over the main connection's attachment when it is the same login: a save on the main connection and
    // the log rows after it are then one attachment's work, so no statement of this workstation ever
    // waits for a page its other attachment holds, a wait the engine never ends.
    const auto sama = [&p](const db::ConnectParams& m) {
        return m.database == p.database && m.user == p.user && m.password == p.password && m.role == p.role &&
               m.charset.compare(p.charset, Qt::CaseInsensitive) == 0;
    };
    m_fdc = m_db && sama(m_db->params()) ? db::Connection::beside(*m_db) : db::Connection::attach(p);
    m_fdc->setAutoCommit(true);
    fdcZOVADE = m_fdc.get();
}

void TMainFormDati::ZOVADE_DBAfterConnect() {
    IeladetIestatijumus();
}

void TMainFormDati::IestatitCenasNosaukumu(const QString& n) {
    bool ok = false;
    int nr = n.toInt(&ok);
    if (!ok || nr < 1 || nr > 16) throw core::Error(QStringLiteral("Nepareizs cenas numurs: %1").arg(n));
    db::SaveScope save(ZOVADE_DB_TRAN());
    db::Query q(*ZOVADE_DB, QStringLiteral("UPDATE N_ISI SET ISICENA%1NOS = :NOS").arg(nr));
    q.setParam(u"NOS", n + QStringLiteral(". cena"));
    q.exec();
    save.commit();
}

void TMainFormDati::IeladetIestatijumus() {
    TMainFormDati& d = *this;
    db::Connection& c = *ZOVADE_DB;
    static const char* isi2Sql =
        "SELECT FIRST 1 ISN, DRAVEX_USERNAME, DRAVEX_HOST, DRAVEX_REQUEST, DRAVEX_TODIR, "
        "DRAVEX_FROMDIR, DRAVEX_PASUTDIR, PL_ZIMES_TIPS, PL_ZIMES_PATH, DEK_PREFIX, E_ADRESE, "
        "WB_PARTRAUKUMI, "
        "WB_SVETKI, DEF_PVN, WB_DIENA_SAKAS, SERTIF_FIFO, FILL2IEPCENA, ISISERTARATLIK, SHOWSERTATLIK, "
        "PARBGABALPRECE, NEDZESTARTIKULUS, PARDCENASAR, WB_ATLIK_KONTROLE, N_KLPRECVIEW, "
        "SANEMCOLOR1, SANEMCOLOR1FLAG, SANEMCOLOR2, SANEMCOLOR2FLAG, SANEMCOLOR3, SANEMCOLOR3FLAG, "
        "SANEMCOLOR4, SANEMCOLOR4FLAG, PARVCOLOR1, PARVCOLOR1FLAG, PARVCOLOR2, PARVCOLOR2FLAG, PARCENCOLOR1, "
        "PARCENCOLOR1FLAG, APMAKSCOLOR1, APMAKSCOLOR1FLAG, ATGRCOLOR1, ATGRCOLOR1FLAG, ATGRCOLOR2, "
        "ATGRCOLOR2FLAG, ATGRCOLOR3, ATGRCOLOR3FLAG, PASUTCOLOR1, PASUTCOLOR1FLAG, PASUTCOLOR2, "
        "PASUTCOLOR2FLAG, PASUTCOLOR3, PASUTCOLOR3FLAG, PASUTCOLOR4, PASUTCOLOR4FLAG, PASUTCOLOR5, "
        "PASUTCOLOR5FLAG, PASUTCOLOR6, PASUTCOLOR6FLAG, IZRCOLOR1, IZRCOLOR1FLAG, IZRCOLOR2, IZRCOLOR2FLAG "
        "FROM N_ISI2 ORDER BY ISN";
    db::Query q(c, QString::fromLatin1(isi2Sql));
    q.open();
    if (q.eof() || q.field(u"ISN").asInt() == 0) {
        try {
            db::SaveScope save(c);
            db::Query ins(c, QStringLiteral("INSERT INTO N_ISI2 (ISN) VALUES (10)"));
            ins.exec();
            save.commit();
        } catch (const db::Error&) {
            // another workstation is making the row at the same moment: use that one
            for (int i = 0; i < 25 && (q.open(), q.eof()); ++i)
                QThread::msleep(200);
            if (q.eof()) throw;
        }
        if (!q.isOpen() || q.eof()) q.open();
    }
    auto flag = [&](const char16_t* f) { return q.field(f).asString() == QLatin1String("T"); };
    d.DRAVEX_USERNAME = q.field(u"DRAVEX_USERNAME").asString();
    d.DRAVEX_HOST = q.field(u"DRAVEX_HOST").asString();
    d.DRAVEX_REQUEST = q.field(u"DRAVEX_REQUEST").asString();
    d.DRAVEX_TODIR = q.field(u"DRAVEX_TODIR").asString();
    d.DRAVEX_FROMDIR = q.field(u"DRAVEX_FROMDIR").asString();
    d.DRAVEX_PASUTDIR = q.field(u"DRAVEX_PASUTDIR").asString();
    d.PL_ZIMES_PATH = q.field(u"PL_ZIMES_PATH").asString();
    d.DEK_PREFIX = q.field(u"DEK_PREFIX").asString();
    d.E_ADRESE = q.field(u"E_ADRESE").asString();
    d.WB_PARTRAUKUMI = q.field(u"WB_PARTRAUKUMI").asString();
    d.WB_SVETKI = q.field(u"WB_SVETKI").asString();
    d.PL_ZIMES_TIPS = q.field(u"PL_ZIMES_TIPS").asInt();
    d.DEF_PVN = q.field(u"DEF_PVN").asDouble();
    d.WB_DIENA_SAKAS = q.field(u"WB_DIENA_SAKAS").asDateTime();
    d.SERTIF_FIFO = flag(u"SERTIF_FIFO");
    d.FILL2IEPCENA = flag(u"FILL2IEPCENA");
    d.ISISERTARATLIK = flag(u"ISISERTARATLIK");
    d.SHOWSERTATLIK = flag(u"SHOWSERTATLIK");
    d.PARBGABALPRECE = flag(u"PARBGABALPRECE");
    d.NEDZESTARTIKULUS = flag(u"NEDZESTARTIKULUS");
    d.PARDCENASAR = q.field(u"PARDCENASAR").asInt() == 1;
    d.WB_ATLIK_KONTROLE = q.field(u"WB_ATLIK_KONTROLE").asInt() == 1;
    d.ZovadeKartesSkats = q.field(u"N_KLPRECVIEW").asString();
    d.SANEMCOLOR1 = q.field(u"SANEMCOLOR1").asInt();
    d.SANEMCOLOR1FLAG = flag(u"SANEMCOLOR1FLAG");
    d.SANEMCOLOR2 = q.field(u"SANEMCOLOR2").asInt();
    d.SANEMCOLOR2FLAG = flag(u"SANEMCOLOR2FLAG");
    d.SANEMCOLOR3 = q.field(u"SANEMCOLOR3").asInt();
    d.SANEMCOLOR3FLAG = flag(u"SANEMCOLOR3FLAG");
    d.SANEMCOLOR4 = q.field(u"SANEMCOLOR4").asInt();
    d.SANEMCOLOR4FLAG = flag(u"SANEMCOLOR4FLAG");
    d.PARVCOLOR1 = q.field(u"PARVCOLOR1").asInt();
    d.PARVCOLOR1FLAG = flag(u"PARVCOLOR1FLAG");
    d.PARVCOLOR2 = q.field(u"PARVCOLOR2").asInt();
    d.PARVCOLOR2FLAG = flag(u"PARVCOLOR2FLAG");
    d.PARCENCOLOR1 = q.field(u"PARCENCOLOR1").asInt();
    d.PARCENCOLOR1FLAG = flag(u"PARCENCOLOR1FLAG");
    d.APMAKSCOLOR1 = q.field(u"APMAKSCOLOR1").asInt();
    d.APMAKSCOLOR1FLAG = flag(u"APMAKSCOLOR1FLAG");
    d.ATGRCOLOR1 = q.field(u"ATGRCOLOR1").asInt();
    d.ATGRCOLOR1FLAG = flag(u"ATGRCOLOR1FLAG");
    d.ATGRCOLOR2 = q.field(u"ATGRCOLOR2").asInt();
    d.ATGRCOLOR2FLAG = flag(u"ATGRCOLOR2FLAG");
    d.ATGRCOLOR3 = q.field(u"ATGRCOLOR3").asInt();
    d.ATGRCOLOR3FLAG = flag(u"ATGRCOLOR3FLAG");
    d.PASUTCOLOR1 = q.field(u"PASUTCOLOR1").asInt();
    d.PASUTCOLOR1FLAG = flag(u"PASUTCOLOR1FLAG");
    d.PASUTCOLOR2 = q.field(u"PASUTCOLOR2").asInt();
    d.PASUTCOLOR2FLAG = flag(u"PASUTCOLOR2FLAG");
    d.PASUTCOLOR3 = q.field(u"PASUTCOLOR3").asInt();
    d.PASUTCOLOR3FLAG = flag(u"PASUTCOLOR3FLAG");
    d.PASUTCOLOR4 = q.field(u"PASUTCOLOR4").asInt();
    d.PASUTCOLOR4FLAG = flag(u"PASUTCOLOR4FLAG");
    d.PASUTCOLOR5 = q.field(u"PASUTCOLOR5").asInt();
    d.PASUTCOLOR5FLAG = flag(u"PASUTCOLOR5FLAG");
    d.PASUTCOLOR6 = q.field(u"PASUTCOLOR6").asInt();
    d.PASUTCOLOR6FLAG = flag(u"PASUTCOLOR6FLAG");
    d.IZRCOLOR1 = q.field(u"IZRCOLOR1").asInt();
    d.IZRCOLOR1FLAG = flag(u"IZRCOLOR1FLAG");
    d.IZRCOLOR2 = q.field(u"IZRCOLOR2").asInt();
    d.IZRCOLOR2FLAG = flag(u"IZRCOLOR2FLAG");
    q.close();

    QStringList cenas;
    for (int i = 1; i <= 16; ++i)
        cenas << QStringLiteral("ISICENA%1NOS").arg(i);
    db::Query s(c, QStringLiteral("SELECT FIRST 1 ISN, %1, ISIIZR2ARTNOS, ISIREGNR, ISIORGNOS, ISINOD_NR, "
                                  "ISIORGADR, ISIORGVALSTS, ISIORGVALSTSKODS, ISIORGTIRADR, ISIORGTEL, "
                                  "ISIBANKNOS, ISIBANKKODS, ISINORREKINS, ISIDAUDZBEZDECIMAL "
                                  "FROM N_ISI ORDER BY ISN")
                       .arg(cenas.join(QStringLiteral(", "))));
    s.open();
    if (s.eof() || s.field(u"ISN").asInt() == 0) {
        if (!KlasifikatoruRindas)
            throw core::Error(QStringLiteral("Jaunai datu bāzei nav klasifikatoru rindu soļa"));
        // The fixed key lets the primary key decide between workstations starting at the
        // same moment: the second one's insert fails and it reads the first one's row.
        try {
            db::SaveScope save(c);
            db::Query ins(c, QStringLiteral("INSERT INTO N_ISI (ISN, ISIORGNOS, ISIREGNR) "
                                            "VALUES (1, 'TOLVERN', 'TOLVERN')"));
            ins.exec();
            save.commit();
        } catch (const db::Error& e) {
            if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
            for (int i = 0; i < 25 && (s.open(), s.eof()); ++i)
                QThread::msleep(200);
            if (s.eof()) throw;
        }
        s.open();
        // the self-committing connection when it is there; at the very first connect it may not be yet
        KlasifikatoruRindas(AutoSavienojums());
    }
    d.ISIREGNR = s.field(u"ISIREGNR").asString();
    d.ISIORGNOS = s.field(u"ISIORGNOS").asString();
    d.ISINOD_NR = s.field(u"ISINOD_NR").asString();
    d.ISIORGADR = s.field(u"ISIORGADR").asString();
    d.ISIORGVALSTS = s.field(u"ISIORGVALSTS").asString();
    d.ISIORGVALSTSKODS = s.field(u"ISIORGVALSTSKODS").asString();
    d.ISIORGTIRADR = s.field(u"ISIORGTIRADR").asString();
    d.ISIORGTEL = s.field(u"ISIORGTEL").asString();
    d.ISIBANKNOS = s.field(u"ISIBANKNOS").asString();
    d.ISIBANKKODS = s.field(u"ISIBANKKODS").asString();
    d.ISINORREKINS = s.field(u"ISINORREKINS").asString();
    d.ISIDAUDZBEZDECIMAL = s.field(u"ISIDAUDZBEZDECIMAL").asString() == QLatin1String("T");
    QList<int> bezNosaukuma;
    for (int i = 1; i <= 16; ++i)
        if (s.field(cenas[i - 1]).asString().isEmpty()) bezNosaukuma << i;
    const bool otraisArtikuls = s.field(u"ISIIZR2ARTNOS").asString().isEmpty();
    s.close();
    // Another workstation starting at the same moment may be writing the same default
    // names: its conflict is not an error, the names are there once it commits.
    try {
        for (int i : bezNosaukuma)
            IestatitCenasNosaukumu(QString::number(i));
        if (otraisArtikuls) {
            db::SaveScope save(c);
            db::Query upd(c, QStringLiteral("UPDATE N_ISI SET ISIIZR2ARTNOS = :NOS"));
            upd.setParam(u"NOS", QStringLiteral("2. artikuls"));
            upd.exec();
            save.commit();
        }
    } catch (const db::Error& e) {
        if (!e.isLockConflict()) throw;
    }

    reg::RegKey r;
    if (r.openKey(reg::root() + QStringLiteral("\\Setup"), true)) {
        try {
            NeMaksimizet = r.readBool(QStringLiteral("NotMaximize"));
        } catch (const core::Error&) {
            // missing or not a flag: the field keeps its value
        }
    }
}
