/*
 * Runs the program's background jobs from timers. SaktAutomatiskosProcesus reads the settings from
 * the registry and starts the timers of the jobs that are switched on; each tick then decides
 * whether its job is due. The work itself is done by functions registered under fixed names, which
 * palaist looks up and calls, so a job without such a function is passed over. Jobs in the
 * kTerminaDarbi table also have a due moment, which AprekinatNakamoLaiku sets at start and again
 * after a run. Workers run inside the timer's handler, which catches what they throw, and several
 * handlers keep their timer stopped during the run and after a failure.
 */
#include "app/AutomatiskieProcesi.h"
#include "app/DatuModulis.h"
#include "app/StartForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QDebug>
#include <QTimer>
#include <QWidget>
#include <climits>

namespace {
// The session the timers' jobs work on: the one the window registry hands the windows (the shell's).
TMainFormDati& sesija() {
    // Asked for at each use, so a worker registered early still gets the session that is current
    // when it runs.
    return ProgrammasLogi().Dati();
}

// A due-moment job: its timer, its settings and its worker.
struct TerminaDarbs {
    // The job's key for NakamaisLaiks and AprekinatNakamoLaiku; vieta points to the member that
    // holds its due moment.
    const char* lauks;
    QDateTime TAutomatiskieProcesi::*vieta;
    // Must equal the object name the constructor gives the timer, because terminaDarbuTaimeris and
    // the start-up pass pick their rows by it. Several rows may share one timer.
    const char* taimeris;
    const char* atslega;
    // Names an integer setting: 1 means daily at the time in laiks, 2 means every so many minutes,
    // and with another value the job does not come due.
    const char* rezims;
    const char* minutes; // none: the job offers no "every N minutes"
    const char* laiks;
    const char* darbs; // none: the timer's handler runs its own steps
};

using AP = TAutomatiskieProcesi;

// In the order each timer handles its jobs.
const TerminaDarbs kTerminaDarbi[] = {
    {"NakamaisWWWAtlikumi", &AP::NakamaisWWWAtlikumi, "WWWDatuApmaina", "WWWExp", "AutoPrecuAtlikumi",
     "AtlikumiTime", "AtlikPlkst", "TWWWEksports::SendAtlikumi"},
    {"NakamaisWWWPasutijumi", &AP::NakamaisWWWPasutijumi, "WWWDatuApmaina", "WWWExp", "AutoSanemt",
     "SanemtTime", "SanemPlkst", "TWWWEksports::ReceivePasutijumi"},
    {"NakamaisWWWSaraksti", &AP::NakamaisWWWSaraksti, "WWWDatuApmaina", "WWWExp", "AutoKlasifikatori",
     "SarakstiTime", "SarakstsPlkst", "TWWWEksports::SendKlasifikatori"},
    {"NakamaisWWWVesture", &AP::NakamaisWWWVesture, "WWWDatuApmaina", "WWWExp", "VestureTips", "VestureTime",
     "VesturePlkst", "TWWWEksports::SendPZVesture"},
    {"NakamaisWooZovade", &AP::NakamaisWooZovade, "WWWWooDatuApmaina", "WWWWooCommerce", "AutoZovade",
     "ZovadeTime", "ZovadePlkst", "TWWWWooCommerce::SendZovade"},
    {"NakamaisWooAtlikumi", &AP::NakamaisWooAtlikumi, "WWWWooDatuApmaina", "WWWWooCommerce",
     "AutoPrecuAtlikumi", "AtlikumiTime", "AtlikPlkst", "TWWWWooCommerce::SendAtlikumi"},
    {"NakamaisWooPasutijumi", &AP::NakamaisWooPasutijumi, "WWWWooDatuApmaina", "WWWWooCommerce", "AutoSanemt",
     "SanemtTime", "SanemPlkst", "TWWWWooCommerce::ReceivePasutijumi"},
    {"NakamaisFacepalmAtlikumi", &AP::NakamaisFacepalmAtlikumi, "WWWFacepalmDatuApmaina", "WWWFacepalm",
     "AutoPrecuAtlikumi", "AtlikumiTime", "AtlikPlkst", "TWWWFacepalm::SendAtlikumi"},
    {"NakamaisFacepalmPasutijumi", &AP::NakamaisFacepalmPasutijumi, "WWWFacepalmDatuApmaina", "WWWFacepalm",
     "AutoSanemt", "SanemtTime", "SanemPlkst", "TWWWFacepalm::ReceivePasutijumi"},
    {"NakamaisShopifyZovade", &AP::NakamaisShopifyZovade, "tmrWWWShopify", "WWWWShopify", "AutoKlasifikatori",
     "KlasifikatoriTime", "KlasifikatoriPlkst", "TWWWShopify::SendZovade"},
    {"NakamaisShopifyAtlikumi", &AP::NakamaisShopifyAtlikumi, "tmrWWWShopify", "WWWWShopify", "AutoAtlikumi",
     "AtlikumiTime", "AtlikumiPlkst", "TWWWShopify::SendAtlikumi"},
    {"NakamaisShopifyPasutijumi", &AP::NakamaisShopifyPasutijumi, "tmrWWWShopify", "WWWWShopify",
     "AutoSanemt", "SanemtTime", "SanemPlkst", "TWWWShopify::ReceivePasutijumi"},
    {"NakamaisETopPasutijumi", &AP::NakamaisETopPasutijumi, "tmrWWWE_Top", "WWWWE_Top", "AutoSanemt",
     "SanemtTime", "SanemPlkst", "TWWWE_Top::ReceivePasutijumi"},
    {"NakamaisLatakko", &AP::NakamaisLatakko, "tmrLatakko", "LatakkoImports", "AutoProcess", nullptr,
     "SanemPlkst", "TLatakkoImports"},
    {"NakamaisERekini", &AP::NakamaisERekini, "tmrE_Rekini", "PEPPOL_E_Rekini", "AutoApmaina", "ApmainaTime",
     "ApmainaPlkst", nullptr},
};

// Workers that are not due-moment jobs.
const char* const kCitiDarbi[] = {
    "AutoArhivet",
    "TIepCenSad::AutoPieskirt",
    "RunParbAkcPardCenas",
    "RunParbSpecCenas",
    "MakeNielsenFiles",
    "TekAtlikAprekins",
    "RunTelemaExchange",
    "ProcessEdisoft",
    "TRubexAutoProcess::ReceiveVision",
    "TRubexAutoProcess::SendLTXml",
    "TRubexAutoProcess::SendTirgavaXml",
    "AutoExportPOS",
    "TExpEquinox::ExportPartners",
    "TExpEquinox::ExportArticles",
    "TExpEquinox::ExportOrders",
    "TExpEquinox::ImportResults",
    "TApmaksHorizonRest::ProcessImports",
    "TExpQuivo::btHorizonExportsClick",
    "TExpVIA3L::ParvietosanasEksports",
    "TExpVIA3L::IzrakstisanasEksports",
    "TExpVIA3L::FaktiskoPavadzimjuImports",
    "TExpPEPPOL_E_Rekini::SanemsanasImports",
    "TExpPEPPOL_E_Rekini::SutitERekinus",
};

// Gives a pointer into the static table, valid for the whole run, or null for an unknown name. The
// comparison is case-sensitive.
const TerminaDarbs* atrastTerminaDarbu(const QString& lauks) {
    for (const TerminaDarbs& d : kTerminaDarbi)
        if (lauks == QLatin1String(d.lauks)) return &d;
    return nullptr;
}

// The settings of each job lie in a subkey of their own: WWWExp becomes the program's root, a
// backslash and WWWExp.
QString jobKey(const char* atslega) {
    return reg::root() + QLatin1Char('\\') + QLatin1String(atslega);
}

// A value whose read may fail, with the fallback the job uses then.
int intOr(const reg::RegKey& r, const char* name, int fallback) {
    // Just reg::Error is turned into the fallback; other exceptions go on to the caller.
    try {
        return r.readInteger(QLatin1String(name));
    } catch (const reg::Error&) {
        return fallback;
    }
}

QString textOr(const reg::RegKey& r, const char* name) {
    // The empty text given for a failed read is later refused by LaiksNoTeksta and by toInt, so a
    // missing time or minute count is handled like a malformed one.
    try {
        return r.readString(QLatin1String(name));
    } catch (const reg::Error&) {
        return {};
    }
}

// A core::Error carries its own Unicode message; for other exceptions what() is read in the
// system's local encoding.
QString kludasTeksts(const std::exception& e) {
    if (auto* ce = dynamic_cast<const core::Error*>(&e)) return ce->message();
    return QString::fromLocal8Bit(e.what());
}

QString tagsNo(const char* metode) {
    return QStringLiteral("TAutomatiskieProcesi::") + QLatin1String(metode);
}

} // namespace

// Creates the timers stopped; they begin to tick in the start-up pass. The first argument becomes
// the object name, which the job table, RegistretLogu and terminaDarbuTaimeris match as text, so a
// name changed here has to be changed there as well.
TAutomatiskieProcesi::TAutomatiskieProcesi(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("AutomatiskieProcesi"));
    ArhivaLaiks = jaunsTaimeris("ArhivaLaiks", 60, &AP::ArhivaLaiksTimer);
    PasizmaksasLaiks = jaunsTaimeris("PasizmaksasLaiks", 60, &AP::PasizmaksasLaiksTimer);
    WWWDatuApmaina = jaunsTaimeris("WWWDatuApmaina", 60, &AP::WWWDatuApmainaTimer);
    // The handlers of tmrTekAtlikAuto and POSLaiks wait for one particular minute of the day, so
    // an interval above 60 seconds could step over it.
    tmrTekAtlikAuto = jaunsTaimeris("tmrTekAtlikAuto", 60, &AP::tmrTekAtlikAutoTimer);
    TelemaaEdisoftLaiks = jaunsTaimeris("TelemaaEdisoftLaiks", 300, &AP::TelemaaEdisoftLaiksTimer);
    RubexLaiks = jaunsTaimeris("RubexLaiks", 300, &AP::RubexLaiksTimer);
    POSLaiks = jaunsTaimeris("POSLaiks", 60, &AP::POSLaiksTimer);
    RubexLaiksTirgava = jaunsTaimeris("RubexLaiksTirgava", 300, &AP::RubexLaiksTirgavaTimer);
    tmrNielsen = jaunsTaimeris("tmrNielsen", 3600, &AP::tmrNielsenTimer);
    // For tmrEquinox, tmrHorizonApmaksas and tmrVIA3L the 60 seconds are a start value, which
    // minusuTaimeris replaces with the minutes from the settings before it starts them.
    tmrEquinox = jaunsTaimeris("tmrEquinox", 60, &AP::tmrEquinoxTimer);
    tmrHorizonApmaksas = jaunsTaimeris("tmrHorizonApmaksas", 60, &AP::tmrHorizonApmaksasTimer);
    WWWWooDatuApmaina = jaunsTaimeris("WWWWooDatuApmaina", 60, &AP::WWWWooDatuApmainaTimer);
    WWWFacepalmDatuApmaina = jaunsTaimeris("WWWFacepalmDatuApmaina", 60, &AP::WWWFacepalmDatuApmainaTimer);
    tmrWWWShopify = jaunsTaimeris("tmrWWWShopify", 60, &AP::tmrWWWShopifyTimer);
    tmrWWWE_Top = jaunsTaimeris("tmrWWWE_Top", 60, &AP::tmrWWWE_TopTimer);
    tmrLatakko = jaunsTaimeris("tmrLatakko", 60, &AP::tmrLatakkoTimer);
    tmrVIA3L = jaunsTaimeris("tmrVIA3L", 60, &AP::tmrVIA3LTimer);
    tmrE_Rekini = jaunsTaimeris("tmrE_Rekini", 60, &AP::tmrE_RekiniTimer);

    // Without the calculation window the rebuild runs with no status bar and no service mail;
    // that window registers its own worker when it lands.
    RegistretDarbu(QStringLiteral("TekAtlikAprekins"), [this] {
        ui::Busy gaidi; // the rebuild holds the window for a while
        // TekAtlikVeids is read when the job runs, not when it is registered, so the value the
        // start-up pass takes from the registry counts. 4 selects the optimising rebuild, other
        // values the plain one.
        if (TekAtlikVeids == 4)
            TekAtlikOptimizacija(GalvenaisSavienojums(sesija()), sesija().TRAN_APREKINS(), {}, nullptr, false,
                                 false, sesija().LietotajaVards);
        else
            PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija()), sesija().TRAN_APREKINS(), {},
                                   sesija().LietotajaVards);
    });
}

TAutomatiskieProcesi::~TAutomatiskieProcesi() = default;

// The timer is a child of this object and is destroyed with it. Passing this as the context of the
// connection also ends the calls to the captured pointer when the object goes. The interval is
// given in seconds, while QTimer takes milliseconds.
QTimer* TAutomatiskieProcesi::jaunsTaimeris(const char* vards, int sekundes, void (AP::*apstradatajs)()) {
    auto* t = new QTimer(this);
    t->setObjectName(QLatin1String(vards));
    t->setInterval(sekundes * 1000);
    connect(t, &QTimer::timeout, this, [this, apstradatajs] { (this->*apstradatajs)(); });
    return t;
}

// Written out by hand, so a timer added to the constructor has to be added here too.
QList<QTimer*> TAutomatiskieProcesi::Taimeri() const {
    return {ArhivaLaiks,
            PasizmaksasLaiks,
            WWWDatuApmaina,
            tmrTekAtlikAuto,
            TelemaaEdisoftLaiks,
            RubexLaiks,
            POSLaiks,
            RubexLaiksTirgava,
            tmrNielsen,
            tmrEquinox,
            tmrHorizonApmaksas,
            WWWWooDatuApmaina,
            WWWFacepalmDatuApmaina,
            tmrWWWShopify,
            tmrWWWE_Top,
            tmrLatakko,
            tmrVIA3L,
            tmrE_Rekini};
}

QDateTime TAutomatiskieProcesi::Tagad() const {
    // The due checks below take the time from here, so setting Pulkstenis moves all of them
    // together; left empty, the system clock wrapper is used.
    return Pulkstenis ? Pulkstenis() : core::now();
}

QDateTime TAutomatiskieProcesi::Nekad() {
    // A far date in place of an invalid one: the check "due moment earlier than now" is then false
    // with no special case.
    return QDateTime(QDate(3000, 12, 31), QTime(0, 0));
}

QStringList TAutomatiskieProcesi::DarbuNosaukumi() {
    QStringList out;
    // The E_Rekini row has no worker of its own and is left out; its two steps stand in
    // kCitiDarbi. RegistretDarbuArRezultatu accepts just the names in this list, so a new worker
    // must first be entered in one of the two tables.
    for (const TerminaDarbs& d : kTerminaDarbi)
        if (d.darbs) out << QLatin1String(d.darbs);
    for (const char* d : kCitiDarbi)
        out << QLatin1String(d);
    return out;
}

QStringList TAutomatiskieProcesi::TerminaDarbi() {
    QStringList out;
    for (const TerminaDarbs& d : kTerminaDarbi)
        out << QLatin1String(d.lauks);
    return out;
}

// Returns the member itself, so the caller can also set the due moment. An unknown name throws, as
// there is nothing to refer to.
QDateTime& TAutomatiskieProcesi::NakamaisLaiks(const QString& darbs) {
    const TerminaDarbs* d = atrastTerminaDarbu(darbs);
    if (!d) throw core::Error(QStringLiteral("Nav automātiskā darba \"%1\"").arg(darbs));
    return this->*(d->vieta);
}

bool TAutomatiskieProcesi::RegistretDarbuArRezultatu(const QString& nosaukums, std::function<bool()> darbs) {
    if (!DarbuNosaukumi().contains(nosaukums)) {
        qWarning() << "Nezināms automātiskais darbs" << nosaukums;
        return false;
    }
    // A second registration under the same name replaces the first, which lets a window put its
    // own worker in place of the one set by the constructor.
    m_darbi.insert(nosaukums, std::move(darbs));
    return true;
}

bool TAutomatiskieProcesi::RegistretDarbu(const QString& nosaukums, std::function<void()> darbs) {
    // A worker without a result counts as successful whenever it returns, so its due moment moves
    // on; to have the job tried again it must throw or be registered with a result.
    return RegistretDarbuArRezultatu(nosaukums, [d = std::move(darbs)] {
        d();
        return true;
    });
}

// Keeps the function, not a window: it is called at each tick of the timer, which allows the
// window to be created late. Only a timer named in the due-moment table is accepted.
bool TAutomatiskieProcesi::RegistretLogu(const QString& taimeris, std::function<QWidget*()> logs) {
    for (const TerminaDarbs& d : kTerminaDarbi)
        if (taimeris == QLatin1String(d.taimeris)) {
            m_logi.insert(taimeris, std::move(logs));
            return true;
        }
    qWarning() << "Taimerim" << taimeris << "nav termiņa darbu";
    return false;
}

// Has three outcomes: no value when no worker is registered, otherwise the worker's own true or
// false. What the worker throws passes through, and the calling handler decides whether its timer
// goes on.
std::optional<bool> TAutomatiskieProcesi::palaist(const QString& nosaukums) {
    auto it = m_darbi.constFind(nosaukums);
    if (it == m_darbi.constEnd()) {
        // The job's window is not part of this build yet; say so once.
        if (!m_pazinotsBezDarba.contains(nosaukums)) {
            m_pazinotsBezDarba.insert(nosaukums);
            qInfo() << "Automātiskajam darbam" << nosaukums << "nav izpildītāja";
        }
        return std::nullopt;
    }
    return (*it)();
}

void TAutomatiskieProcesi::zinotKludu(const QString& tags, const QString& teksts) {
    MyErrorHandle(sesija(), tags, teksts);
}

// Returns true when the error came from such a hold and has been written to the log, so the caller
// must not report it again; false leaves the reporting to the caller.
bool TAutomatiskieProcesi::aizturesRinda(const QString& tags, const std::exception& e) {
    // a job the hold of a killed data reduction refuses (its write, or its lock while the run is
    // unfinished) puts no box over the clerk's work nor a row in the error log at every tick: a line of
    // the program's log, until a run of the reduction ends
    TMainFormDati& s = sesija();
    // Without a database the hold cannot be looked up, so the error is reported in the ordinary
    // way.
    if (!s.ZOVADE_DB) return false;
    QString aiztur;
    // The lookup queries the database and may fail itself. Its own error is dropped and aiztur
    // stays empty, so that the job's original error is the one reported.
    try {
        if (const auto* d = dynamic_cast<const db::Error*>(&e))
            aiztur = AizturetasFirmasVardi(*s.ZOVADE_DB, *d);
        else if (dynamic_cast<const DarbsAiznemts*>(&e))
            aiztur = AizturetasFirmasZina(*s.ZOVADE_DB);
    } catch (const core::Error&) {
    }
    if (aiztur.isEmpty()) return false;
    qInfo().noquote() << tags << aiztur;
    return true;
}

void TAutomatiskieProcesi::zinotKludu(const QString& tags, const std::exception& e) {
    if (!aizturesRinda(tags, e)) zinotKludu(tags, kludasTeksts(e));
}

// Reads H:MM or H:MM:SS with blanks allowed around each part: " 8:05" gives 08:05:00. "8", "24:00"
// and "008:00" give no value, which callers treat as a time not set or not valid.
std::optional<QTime> TAutomatiskieProcesi::LaiksNoTeksta(const QString& teksts) {
    const QStringList p = teksts.trimmed().split(QLatin1Char(':'));
    if (p.size() < 2 || p.size() > 3) return std::nullopt;
    int v[3] = {0, 0, 0};
    for (int i = 0; i < int(p.size()); ++i) {
        const QString s = p[i].trimmed();
        bool ok = false;
        v[i] = s.toInt(&ok);
        // The digit test refuses a sign, which toInt would accept: "+8" is two characters long and
        // converts to 8. It comes last because front() needs a text that is not empty.
        if (!ok || s.isEmpty() || s.size() > 2 || !s.front().isDigit()) return std::nullopt;
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59) return std::nullopt;
    return QTime(v[0], v[1], v[2]);
}

// ---- due moments

void TAutomatiskieProcesi::AprekinatNakamoLaiku(const QString& darbs) {
    const TerminaDarbs* d = atrastTerminaDarbu(darbs);
    if (!d) throw core::Error(QStringLiteral("Nav automātiskā darba \"%1\"").arg(darbs));
    QDateTime& vieta = this->*(d->vieta);
    // Set before anything can return or throw, so a missing key or a bad setting leaves the job
    // not due instead of keeping an old moment that has passed.
    vieta = Nekad();
    reg::RegKey r;
    if (!r.openKey(jobKey(d->atslega), false)) return;
    // Read without a fallback: a failure throws, and the caller then leaves the timer stopped.
    const int rezims = r.readInteger(QLatin1String(d->rezims));
    const QString minutes = d->minutes ? textOr(r, d->minutes).trimmed() : QString();
    const std::optional<QTime> laiks = LaiksNoTeksta(textOr(r, d->laiks));
    const QDateTime tagad = Tagad();
    if (rezims == 1) {
        // A missing or malformed time means 10:00. At 09:00 that gives today at 10:00, at 14:00
        // tomorrow at 10:00.
        const QTime t = laiks.value_or(QTime(10, 0));
        vieta = QDateTime(tagad.date(), t);
        if (tagad.time() > t) vieta = vieta.addDays(1);
    } else if (rezims == 2 && d->minutes) {
        bool ok = false;
        const int n = minutes.toInt(&ok);
        if (!ok)
            throw core::Error(TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoMinutes1"),
                                            QStringLiteral("Minūšu skaits \"%1\" (%2) nav vesels skaitlis"))
                                  .arg(minutes, QLatin1String(d->atslega)));
        // 1439 is one minute less than a day. 0 is allowed and makes the job due again at the next
        // tick.
        if (n < 0 || n > 1439)
            throw core::Error(
                TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoMinutes2"),
                              QStringLiteral("Minūšu skaitam (%2) jābūt no 0 līdz 1439, nevis %1"))
                    .arg(n)
                    .arg(QLatin1String(d->atslega)));
        // Counted from now, which after a run is its end and not the moment it was planned for: a
        // job finished at 12:10 with 30 minutes is next due at 12:40.
        vieta = tagad.addSecs(qint64(n) * 60);
    }
}

// ---- the start-up pass

void TAutomatiskieProcesi::minusuTaimeris(reg::RegKey& r, QTimer* taimeris, const QString& atslega) {
    // A missing key or a flag other than 1 means the job is off and returns silently; once it is
    // on, a bad minute count is an error.
    if (!r.openKey(atslega, false)) return;
    if (intOr(r, "AutoApmaina", 0) != 1) return;
    const QString teksts = textOr(r, "AutoApmainaTime").trimmed();
    bool ok = false;
    const int n = teksts.toInt(&ok);
    // A timer of zero or fewer minutes would fire without pause, one of more would overflow.
    if (!ok || n < 1 || n > INT_MAX / 60000) {
        throw core::Error(TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoMinutes3"),
                                        QStringLiteral("Minūšu skaits \"%1\" (%2) nav vesels skaitlis no 1"))
                              .arg(teksts, atslega.section(QLatin1Char('\\'), -1)));
    }
    // The largest count let through is 35791, which gives 2147460000 milliseconds and still fits
    // an int.
    taimeris->setInterval(n * 60000);
    taimeris->start();
}

void TAutomatiskieProcesi::SaktAutomatiskosProcesus() {
    // One key object serves the whole pass, and the helpers below read from whichever key was
    // opened last. Each step must therefore open its own key before it reads.
    reg::RegKey r;
    // One step's bad setting leaves its own timer off; the other jobs still start.
    auto solis = [this](const char* process, const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            // This passes a ready text, so the check for a held reduction, made for exceptions
            // only, does not apply here.
            zinotKludu(tagsNo("SaktAutomatiskosProcesus"),
                       TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoSolis1"),
                                     QStringLiteral("Automātiskais process \"%1\" netiek ieslēgts: %2"))
                           .arg(QLatin1String(process), kludasTeksts(e)));
        }
    };
    auto atvert = [&r](const char* atslega) { return r.openKey(jobKey(atslega), false); };
    auto grupa = [&r](std::initializer_list<const char*> vardi) {
        // Reads the values in order and stops reading at the first failure: with 1, a missing
        // value and 1 the result is 1, 0, 0. The list keeps its full length, so callers can rely
        // on the positions.
        QList<int> v;
        bool kluda = false;
        for (const char* n : vardi) {
            int x = 0;
            if (!kluda) {
                try {
                    x = r.readInteger(QLatin1String(n));
                } catch (const reg::Error&) {
                    kluda = true;
                }
            }
            v << x;
        }
        return v;
    };
    // Sets the due moments of all jobs on one timer, including those that are off, which get Nekad
    // and stay idle beside the others.
    auto termini = [this](const char* taimeris) {
        for (const TerminaDarbs& d : kTerminaDarbi)
            if (qstrcmp(d.taimeris, taimeris) == 0) AprekinatNakamoLaiku(QLatin1String(d.lauks));
    };
    auto lietotaji = [&](const char* tags, const char* atslega, std::initializer_list<const char*> vardi,
                         QTimer* taimeris) {
        solis(tags, [&] {
            if (!atvert(atslega)) return;
            const QList<int> v = grupa(vardi);
            // One switched-on job is enough to start the shared timer.
            if (std::none_of(v.begin(), v.end(), [](int x) { return x > 0; })) return;
            // Due moments come before start: if one throws, solis reports it and the timer stays
            // off. The temporary behind constData lives until the call has returned.
            termini(taimeris->objectName().toLatin1().constData());
            taimeris->start();
        });
    };

    solis("ArhivaLaiks", [&] {
        if (atvert("Arhivs") && intOr(r, "AutoArhivs", 0) > 0) ArhivaLaiks->start();
        // Opening IepCenSad moves the shared key away from Arhivs, so nothing of the first job may
        // be read after this point.
        if (atvert("IepCenSad") && intOr(r, "AutoPieskir", 0) > 0) PasizmaksasLaiks->start();
    });
    // Unlike the other steps this one starts no timer; it runs the checks once, here, and the
    // steps below wait for them.
    solis("PalaistAkcijuParbaudes", [&] { PalaistAkcijuParbaudes(); });
    solis("ParbauditNielsenEksportu", [&] {
        if (!atvert("NielsenExp") || intOr(r, "AutoSagatavosana", 0) == 0) return;
        // Started ahead of the immediate check, so if that check throws the hourly ones still
        // follow.
        tmrNielsen->start();
        ParbauditNielsenEksportu();
    });
    solis("WWWDatuApmaina", [&] {
        if (!atvert("WWWExp")) return;
        QList<int> v = grupa({"AutoPrecuAtlikumi", "AutoKlasifikatori", "AutoSanemt"});
        // Read apart from the group, so a failure among the other three does not turn it to 0 as
        // well.
        v << intOr(r, "VestureTips", 0);
        if (std::none_of(v.begin(), v.end(), [](int x) { return x > 0; })) return;
        termini("WWWDatuApmaina");
        WWWDatuApmaina->start();
    });
    solis("tmrTekAtlikAuto", [&] {
        if (!atvert("TekAtlikApr")) return;
        bool ieslegts = false;
        try {
            ieslegts = r.readBool(QStringLiteral("TekAtlikAuto"));
            TekAtlikAutoPlkst = r.readString(QStringLiteral("TekAtlikAutoPlkst"));
        } catch (const reg::Error&) {
            return;
        }
        // Read before the on/off test, so the kind of rebuild is set even when the daily run is
        // off. A failed read keeps the present value.
        TekAtlikVeids = intOr(r, "TekAtlikVeids", TekAtlikVeids);
        if (!ieslegts) return;
        // A malformed time would match no minute and the job would silently not run, so it is
        // reported at start.
        if (!LaiksNoTeksta(TekAtlikAutoPlkst))
            throw core::Error(
                TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoLaiks1"),
                              QStringLiteral("Tekošo atlikumu pārrēķina laiks \"%1\" nav pareizs"))
                    .arg(TekAtlikAutoPlkst));
        tmrTekAtlikAuto->start();
    });
    // The two EDI imports share one timer; each runs only inside a valid daily window.
    auto edi = [&](const char* atslega, const char* ieslegtsVards, bool& ieslegts, QString& no,
                   QString& lidz) {
        solis(atslega, [&] {
            // The group helper is used for one name so that a failed read counts as 0, which means
            // off.
            if (!atvert(atslega) || grupa({ieslegtsVards}).value(0) == 0) return;
            no = textOr(r, "LaiksNo");
            lidz = textOr(r, "LaiksLidz");
            if (!LaiksNoTeksta(no) || !LaiksNoTeksta(lidz))
                throw core::Error(
                    TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoLaiks2"),
                                  QStringLiteral("Importa laiks no \"%1\" līdz \"%2\" nav pareizs"))
                        .arg(no, lidz));
            // Set after the window has been checked. The other import may start the shared timer
            // all the same, and this flag then keeps the badly configured one from running.
            ieslegts = true;
            TelemaaEdisoftLaiks->start();
        });
    };
    edi("Edisoft", "AutoImport", EdisoftAuto, EdisoftLaiksNo, EdisoftLaiksLidz);
    edi("Telema", "AutoImports", TelemaAuto, TelemaLaiksNo, TelemaLaiksLidz);
    solis("RubexLaiks", [&] {
        if (!atvert("RubexAutoProcess")) return;
        if (intOr(r, "RubexVisionAutoFlag", 0) != 0) RubexLaiks->start();
        if (intOr(r, "RubexTirgavaAutoFlag", 0) != 0) RubexLaiksTirgava->start();
    });
    solis("POSLaiks", [&] {
        if (!atvert("KaseSvariExp")) return;
        bool ieslegts = false;
        try {
            ieslegts = r.readBool(QStringLiteral("PosAutoExport"));
            PosAutpPlkst = r.readString(QStringLiteral("PosAutpPlkst"));
        } catch (const reg::Error&) {
        }
        // When just the time fails to read, ieslegts is already true and PosAutpPlkst keeps its
        // earlier text, which the check below then judges.
        if (!ieslegts) return;
        if (!LaiksNoTeksta(PosAutpPlkst))
            throw core::Error(TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("AutoLaiks3"),
                                            QStringLiteral("Kases eksporta laiks \"%1\" nav pareizs"))
                                  .arg(PosAutpPlkst));
        POSLaiks->start();
    });
    solis("tmrEquinox", [&] { minusuTaimeris(r, tmrEquinox, jobKey("EquinoxExp")); });
    solis("tmrHorizonApmaksas", [&] {
        minusuTaimeris(r, tmrHorizonApmaksas, jobKey("ApmaksHorizonRest"));
        // minusuTaimeris does not tell whether it started the timer, so the flag is read again
        // before the setting from the QuivoExp key is taken.
        if (!r.openKey(jobKey("ApmaksHorizonRest"), false) || intOr(r, "AutoApmaina", 0) != 1) return;
        if (atvert("QuivoExp")) HorizonKopaArApmaksam = intOr(r, "HorizonKopaArApmaksam", 0) != 0;
    });
    lietotaji("WWWWooDatuApmaina", "WWWWooCommerce", {"AutoZovade", "AutoPrecuAtlikumi", "AutoSanemt"},
              WWWWooDatuApmaina);
    lietotaji("WWWFacepalmDatuApmaina", "WWWFacepalm", {"AutoPrecuAtlikumi", "AutoSanemt"},
              WWWFacepalmDatuApmaina);
    lietotaji("tmrWWWShopify", "WWWWShopify", {"AutoKlasifikatori", "AutoSanemt", "AutoAtlikumi"},
              tmrWWWShopify);
    solis("tmrWWWE_Top", [&] {
        if (!atvert("WWWWE_Top") || intOr(r, "AutoSanemt", 0) <= 0) return;
        termini("tmrWWWE_Top");
        tmrWWWE_Top->start();
    });
    solis("tmrLatakko", [&] {
        if (!atvert("LatakkoImports") || intOr(r, "AutoProcess", 0) <= 0) return;
        termini("tmrLatakko");
        tmrLatakko->start();
    });
    solis("tmrVIA3L", [&] { minusuTaimeris(r, tmrVIA3L, jobKey("VIA3LExp")); });
    solis("tmrE_Rekini", [&] {
        // 1 or more switches the exchange on; a failed read counts as 0.
        if (!atvert("PEPPOL_E_Rekini") || grupa({"AutoApmaina"}).value(0) < 1) return;
        termini("tmrE_Rekini");
        tmrE_Rekini->start();
    });
}

// Runs up to two jobs one after the other. The second flag is read after the first job has ended,
// from a newly opened key.
void TAutomatiskieProcesi::PalaistAkcijuParbaudes() {
    reg::RegKey r;
    const QString atslega = jobKey("AkcijuAutoParcen");
    if (r.openKey(atslega, false) && r.readInteger(QStringLiteral("AutoPieskir")) == 1) {
        AizvertStartForm();
        palaist(QStringLiteral("RunParbAkcPardCenas"));
    }
    r.closeKey();
    if (r.openKey(atslega, false) && intOr(r, "AutoPieskirSpecCenas", 0) == 1) {
        AizvertStartForm();
        palaist(QStringLiteral("RunParbSpecCenas"));
    }
}

void TAutomatiskieProcesi::ParbauditNielsenEksportu() {
    reg::RegKey r;
    if (!r.openKey(jobKey("NielsenExp"), false)) return;
    QDateTime lidz;
    int diena = 2;
    try {
        lidz = r.readDateTime(QStringLiteral("DatumsLidz"));
        diena = intOr(r, "NedelasDiena", 2);
    } catch (const reg::Error&) {
        // Without a stored end date this early one is used, so the date condition is met and the
        // weekday alone decides. diena then keeps its default of 2.
        lidz = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    }
    const QDate sodien = Tagad().date();
    // Qt counts Monday as 1, so a NedelasDiena of 2 gives 3 and the export may run from Wednesday
    // to Sunday. Nothing here moves DatumsLidz on: until the stored date reaches today, each check
    // on those days runs the worker again.
    if (QDateTime(sodien, QTime(0, 0)) > lidz && sodien.dayOfWeek() >= diena + 1) {
        AizvertStartForm();
        palaist(QStringLiteral("MakeNielsenFiles"));
    }
}

// ---- timer handlers

// The daily backup and cost-price jobs share one rule: on when the flag is 1 and the
// next moment the owning window wrote has passed.
void TAutomatiskieProcesi::dienasDarbs(const char* atslega, const char* karodzins, const char* darbs,
                                       const char* tags) {
    try {
        reg::RegKey r;
        if (!r.openKey(jobKey(atslega), false)) return;
        const int ieslegts = intOr(r, karodzins, 0);
        // With no readable NextLaiks the job counts as due at once.
        QDateTime nakamais(QDate(1900, 1, 1), QTime(0, 0));
        try {
            nakamais = r.readDateTime(QStringLiteral("NextLaiks"));
        } catch (const reg::Error&) {
        }
        // The handler does not write NextLaiks, so the job is due at every tick until that value
        // is moved past the present. The timer is not stopped on failure either, and the job is
        // then tried again a minute later.
        if (ieslegts == 1 && Tagad() > nakamais) {
            AizvertStartForm();
            palaist(QString::fromLatin1(darbs));
        }
    } catch (const std::exception& e) {
        zinotKludu(tagsNo(tags), e);
    }
}

void TAutomatiskieProcesi::ArhivaLaiksTimer() {
    dienasDarbs("Arhivs", "AutoArhivs", "AutoArhivet", "ArhivaLaiksTimer");
}

void TAutomatiskieProcesi::PasizmaksasLaiksTimer() {
    dienasDarbs("IepCenSad", "AutoPieskir", "TIepCenSad::AutoPieskirt", "PasizmaksasLaiksTimer");
}

// The timer stays off while its jobs run, and after a failure until the next program start.
void TAutomatiskieProcesi::terminaDarbuTaimeris(QTimer* taimeris, const char* tags) {
    AizvertStartForm();
    taimeris->stop();
    try {
        const QString nosaukums = taimeris->objectName();
        // value() gives an empty function when no window is registered, and the jobs then run
        // without one. Otherwise one window is fetched per tick and used for all due jobs of the
        // timer, so it must still exist after close().
        auto logaDevejs = m_logi.value(nosaukums);
        QWidget* logs = logaDevejs ? logaDevejs() : nullptr;
        bool bijaAtverts = false;
        for (const TerminaDarbs& d : kTerminaDarbi) {
            if (nosaukums != QLatin1String(d.taimeris) || !d.darbs) continue;
            // Checked for each row just before it runs, so a job that became due while an earlier
            // one was working is still taken in this tick.
            if (!(this->*(d.vieta) < Tagad())) continue;
            if (logs) {
                // Remembers whether the user already had the window open, which must be asked
                // before show(). Such a window is left open after the job; one opened for the job
                // is closed.
                bijaAtverts = bijaAtverts || logs->isVisible();
                logs->setWindowState(Qt::WindowMinimized);
                logs->show();
            }
            const std::optional<bool> izdevies = palaist(QLatin1String(d.darbs));
            // Only a worker that returns true moves the due moment on. After false, or with no
            // worker, the job stays due and is tried at the next tick. A bad setting throws here
            // and leaves the timer stopped.
            if (izdevies.value_or(false)) AprekinatNakamoLaiku(QLatin1String(d.lauks));
            if (logs && !bijaAtverts) logs->close();
        }
        // Reached when nothing threw; the new interval counts from the end of the last job.
        taimeris->start();
    } catch (const std::exception& e) {
        zinotKludu(tagsNo(tags), e);
    }
}

void TAutomatiskieProcesi::WWWDatuApmainaTimer() {
    terminaDarbuTaimeris(WWWDatuApmaina, "WWWDatuApmainaTimer");
}
void TAutomatiskieProcesi::WWWWooDatuApmainaTimer() {
    terminaDarbuTaimeris(WWWWooDatuApmaina, "WWWWooDatuApmainaTimer");
}
void TAutomatiskieProcesi::WWWFacepalmDatuApmainaTimer() {
    terminaDarbuTaimeris(WWWFacepalmDatuApmaina, "WWWFacepalmDatuApmainaTimer");
}
void TAutomatiskieProcesi::tmrWWWShopifyTimer() {
    terminaDarbuTaimeris(tmrWWWShopify, "tmrWWWShopifyTimer");
}
void TAutomatiskieProcesi::tmrWWWE_TopTimer() {
    terminaDarbuTaimeris(tmrWWWE_Top, "tmrWWWE_TopTimer");
}
void TAutomatiskieProcesi::tmrLatakkoTimer() {
    terminaDarbuTaimeris(tmrLatakko, "tmrLatakkoTimer");
}

void TAutomatiskieProcesi::tmrE_RekiniTimer() {
    // Does not use terminaDarbuTaimeris, because one due moment covers two workers, each with its
    // own flag. The flags are read at every tick, so a change in the settings counts without a
    // restart.
    try {
        bool imports = false, eksports = false;
        {
            reg::RegKey r;
            if (r.openKey(jobKey("PEPPOL_E_Rekini"), false)) {
                try {
                    // If the first read fails both flags stay false; if only the second fails, the
                    // import still runs.
                    imports = r.readBool(QStringLiteral("SanemsanasImports"));
                    eksports = r.readBool(QStringLiteral("IzrakstisanasEksports"));
                } catch (const reg::Error&) {
                }
            }
        }
        AizvertStartForm();
        if (!(NakamaisERekini < Tagad())) return;
        // Receiving comes before sending. If sending throws, the due moment stays and the next
        // tick runs both again.
        if (imports) palaist(QStringLiteral("TExpPEPPOL_E_Rekini::SanemsanasImports"));
        if (eksports) palaist(QStringLiteral("TExpPEPPOL_E_Rekini::SutitERekinus"));
    } catch (const std::exception& e) {
        // The job stays due and is tried again at the next tick.
        zinotKludu(tagsNo("tmrE_RekiniTimer"), e);
        return;
    }
    // The workers' results are not looked at: a false, or a missing worker, moves the due moment
    // on just as a success does.
    try {
        AprekinatNakamoLaiku(QStringLiteral("NakamaisERekini"));
    } catch (const std::exception& e) {
        // A setting that gives no due moment would fail at every tick: stop until the next start.
        tmrE_Rekini->stop();
        zinotKludu(tagsNo("tmrE_RekiniTimer"), e);
    }
}

void TAutomatiskieProcesi::tmrTekAtlikAutoTimer() {
    // Hours and minutes are compared as numbers, so " 8:00" matches 08:00.
    const std::optional<QTime> t = LaiksNoTeksta(TekAtlikAutoPlkst);
    const QTime tagad = Tagad().time();
    // Seconds are ignored: a time of 8:00 matches a tick from 08:00:00 to 08:00:59. The timer
    // keeps running, so the one-minute interval is what holds the job to about one run a day.
    if (!t || t->hour() != tagad.hour() || t->minute() != tagad.minute()) return;
    try {
        AizvertStartForm();
        palaist(QStringLiteral("TekAtlikAprekins"));
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("tmrTekAtlikAutoTimer"), e);
    }
}

void TAutomatiskieProcesi::TelemaaEdisoftLaiksTimer() {
    AizvertStartForm();
    // Runs one import if it is switched on and the time lies in its window, both ends included.
    // The start must not be later than the end, because a window across midnight, such as 22:00 to
    // 02:00, matches no time.
    auto logaDarbs = [this](bool ieslegts, const QString& no, const QString& lidz, const char* darbs) {
        if (!ieslegts) return;
        const std::optional<QTime> sak = LaiksNoTeksta(no), beig = LaiksNoTeksta(lidz);
        const QTime tagad = Tagad().time();
        if (!sak || !beig || tagad < *sak || tagad > *beig) return;
        try {
            // Stopped so that no tick arrives during the import. After success the full interval
            // counts from its end.
            TelemaaEdisoftLaiks->stop();
            palaist(QLatin1String(darbs));
            TelemaaEdisoftLaiks->start();
        } catch (const std::exception& e) {
            // No box here, as before, but the failure is kept: the import stays off until restart.
            if (!aizturesRinda(tagsNo("TelemaaEdisoftLaiksTimer"), e))
                InsertErrorDB(sesija(), tagsNo("TelemaaEdisoftLaiksTimer"), kludasTeksts(e));
        }
    };
    // The imports run in turn, so the second tests its window against the time at which the first
    // has finished.
    logaDarbs(TelemaAuto, TelemaLaiksNo, TelemaLaiksLidz, "RunTelemaExchange");
    logaDarbs(EdisoftAuto, EdisoftLaiksNo, EdisoftLaiksLidz, "ProcessEdisoft");
}

void TAutomatiskieProcesi::RubexLaiksTimer() {
    try {
        AizvertStartForm();
        // Receiving comes before sending. If it throws, sending is left out in this tick, and the
        // timer goes on to try both again.
        palaist(QStringLiteral("TRubexAutoProcess::ReceiveVision"));
        palaist(QStringLiteral("TRubexAutoProcess::SendLTXml"));
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("RubexLaiksTimer"), e);
    }
}

void TAutomatiskieProcesi::RubexLaiksTirgavaTimer() {
    try {
        AizvertStartForm();
        palaist(QStringLiteral("TRubexAutoProcess::SendTirgavaXml"));
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("RubexLaiksTirgavaTimer"), e);
    }
}

void TAutomatiskieProcesi::POSLaiksTimer() {
    const std::optional<QTime> t = LaiksNoTeksta(PosAutpPlkst);
    const QTime tagad = Tagad().time();
    if (!t || t->hour() != tagad.hour() || t->minute() != tagad.minute()) return;
    // Stopped before the export and started again only after success: an export that throws stays
    // off until the start-up pass runs again.
    POSLaiks->stop();
    try {
        AizvertStartForm();
        palaist(QStringLiteral("AutoExportPOS"));
        POSLaiks->start();
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("POSLaiksTimer"), e);
    }
}

void TAutomatiskieProcesi::tmrNielsenTimer() {
    try {
        ParbauditNielsenEksportu();
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("tmrNielsenTimer"), e);
    }
}

void TAutomatiskieProcesi::tmrEquinoxTimer() {
    try {
        // The positions match the two name lists below: flag, setting and worker with the same
        // index belong together. The flags are read at each tick, and when one cannot be read, it
        // and those after it stay 0 while the earlier ones hold.
        QList<int> v = {0, 0, 0, 0};
        {
            reg::RegKey r;
            if (r.openKey(jobKey("EquinoxExp"), false)) {
                const char* vardi[] = {"AutoKlienti", "AutoZovade", "AutoPasutijumi", "AutoImports"};
                try {
                    for (int i = 0; i < 4; ++i) {
                        QString vards = QLatin1String(vardi[i]);
                        // an older version kept the results flag under a misspelt name: a setting
                        // saved by it still counts until the window writes the proper one
                        if (i == 3 && !r.valueExists(vards) &&
                            r.valueExists(QStringLiteral("AutoPAutoImportsasutijumi")))
                            vards = QStringLiteral("AutoPAutoImportsasutijumi");
                        v[i] = r.readInteger(vards);
                    }
                } catch (const reg::Error&) {
                }
            }
        }
        AizvertStartForm();
        const char* darbi[] = {"TExpEquinox::ExportPartners", "TExpEquinox::ExportArticles",
                               "TExpEquinox::ExportOrders", "TExpEquinox::ImportResults"};
        // The workers run in the order of the list, partners and articles ahead of orders. One
        // that throws leaves out those after it until the next tick.
        for (int i = 0; i < 4; ++i)
            if (v[i] != 0) palaist(QLatin1String(darbi[i]));
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("tmrEquinoxTimer"), e);
    }
}

void TAutomatiskieProcesi::tmrVIA3LTimer() {
    try {
        // Works as in tmrEquinoxTimer: the index ties a flag to its worker, and a failed read
        // leaves that flag and the later ones at 0.
        QList<int> v = {0, 0, 0};
        {
            reg::RegKey r;
            if (r.openKey(jobKey("VIA3LExp"), false)) {
                const char* vardi[] = {"AutoParvAtgr", "AutoIzrakstisana", "AutoImports"};
                try {
                    for (int i = 0; i < 3; ++i)
                        v[i] = r.readInteger(QLatin1String(vardi[i]));
                } catch (const reg::Error&) {
                }
            }
        }
        AizvertStartForm();
        const char* darbi[] = {"TExpVIA3L::ParvietosanasEksports", "TExpVIA3L::IzrakstisanasEksports",
                               "TExpVIA3L::FaktiskoPavadzimjuImports"};
        for (int i = 0; i < 3; ++i)
            if (v[i] != 0) palaist(QLatin1String(darbi[i]));
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("tmrVIA3LTimer"), e);
    }
}

void TAutomatiskieProcesi::tmrHorizonApmaksasTimer() {
    AizvertStartForm();
    // Off while the jobs run, and left off when one throws, until the start-up pass starts it
    // again.
    tmrHorizonApmaksas->stop();
    try {
        palaist(QStringLiteral("TApmaksHorizonRest::ProcessImports"));
        // The export follows the payment import in the same tick, so it does not run when the
        // import has thrown.
        if (HorizonKopaArApmaksam) palaist(QStringLiteral("TExpQuivo::btHorizonExportsClick"));
        tmrHorizonApmaksas->start();
    } catch (const std::exception& e) {
        zinotKludu(tagsNo("tmrHorizonApmaksasTimer"), e);
    }
}
