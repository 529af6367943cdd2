#pragma once
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace reg {
class RegKey;
}

// The scheduled work of the main window: eighteen timers, each enabled at the first
// activation by its job's automatic-run setting, each deciding at every tick whether its
// job is due. The jobs belong to windows of other subsystems: their workers are registered
// here by name (see DarbuNosaukumi), and a due job without a worker does nothing:
//   p->RegistretDarbuArRezultatu("TWWWEksports::SendAtlikumi", [w] { return
//   GetWWWEksports(w)->SendAtlikumi(); }); p->RegistretLogu("WWWDatuApmaina", [w] { return GetWWWEksports(w);
//   });
class TAutomatiskieProcesi : public QObject {
public:
    explicit TAutomatiskieProcesi(QObject* parent = nullptr);
    ~TAutomatiskieProcesi() override;

    // The clock of every due-time rule; tests replace it, so nothing waits for real time.
    std::function<QDateTime()> Pulkstenis;
    QDateTime Tagad() const;

    // Workers by job name. A worker that returns false did not run its job (another job of
    // its window was running): the job stays due and is tried at the next tick.
    bool RegistretDarbu(const QString& nosaukums, std::function<void()> darbs);
    bool RegistretDarbuArRezultatu(const QString& nosaukums, std::function<bool()> darbs);
    bool IrDarbs(const QString& nosaukums) const { return m_darbi.contains(nosaukums); }
    static QStringList DarbuNosaukumi();
    // The job window of a due-moment timer (by the timer's name): shown minimised around the
    // run and closed again unless the user had it open.
    bool RegistretLogu(const QString& taimeris, std::function<QWidget*()> logs);

    // The start-up pass, run once at the main window's first activation.
    void SaktAutomatiskosProcesus();
    // Promotion runs at program start; a step of the pass.
    void PalaistAkcijuParbaudes();
    // The weekly market-research check.
    void ParbauditNielsenEksportu();
    // Due moment of one due-moment job, named by its field ("NakamaisWWWAtlikumi"); a bad
    // mode or minutes value throws and leaves the moment at never.
    void AprekinatNakamoLaiku(const QString& darbs);
    static QStringList TerminaDarbi();
    QDateTime& NakamaisLaiks(const QString& darbs);
    static QDateTime Nekad(); // 31.12.3000, the due moment of a job that never runs

    // Timer handlers.
    void ArhivaLaiksTimer();
    void PasizmaksasLaiksTimer();
    void WWWDatuApmainaTimer();
    void tmrTekAtlikAutoTimer();
    void TelemaaEdisoftLaiksTimer();
    void RubexLaiksTimer();
    void POSLaiksTimer();
    void RubexLaiksTirgavaTimer();
    void tmrNielsenTimer();
    void tmrEquinoxTimer();
    void tmrHorizonApmaksasTimer();
    void WWWWooDatuApmainaTimer();
    void WWWFacepalmDatuApmainaTimer();
    void tmrWWWShopifyTimer();
    void tmrWWWE_TopTimer();
    void tmrLatakkoTimer();
    void tmrVIA3LTimer();
    void tmrE_RekiniTimer();

    QTimer* ArhivaLaiks;
    QTimer* PasizmaksasLaiks;
    QTimer* WWWDatuApmaina;
    QTimer* tmrTekAtlikAuto;
    QTimer* TelemaaEdisoftLaiks;
    QTimer* RubexLaiks;
    QTimer* POSLaiks;
    QTimer* RubexLaiksTirgava;
    QTimer* tmrNielsen;
    QTimer* tmrEquinox;
    QTimer* tmrHorizonApmaksas;
    QTimer* WWWWooDatuApmaina;
    QTimer* WWWFacepalmDatuApmaina;
    QTimer* tmrWWWShopify;
    QTimer* tmrWWWE_Top;
    QTimer* tmrLatakko;
    QTimer* tmrVIA3L;
    QTimer* tmrE_Rekini;
    QList<QTimer*> Taimeri() const;

    // Due moments of the fifteen due-moment jobs.
    QDateTime NakamaisWWWAtlikumi, NakamaisWWWPasutijumi, NakamaisWWWSaraksti, NakamaisWWWVesture;
    QDateTime NakamaisWooZovade, NakamaisWooAtlikumi, NakamaisWooPasutijumi;
    QDateTime NakamaisFacepalmAtlikumi, NakamaisFacepalmPasutijumi;
    QDateTime NakamaisShopifyZovade, NakamaisShopifyAtlikumi, NakamaisShopifyPasutijumi;
    QDateTime NakamaisETopPasutijumi, NakamaisLatakko, NakamaisERekini;

    // Read by the pass.
    QString TekAtlikAutoPlkst;
    int TekAtlikVeids = 0;
    bool EdisoftAuto = false, TelemaAuto = false;
    QString EdisoftLaiksNo, EdisoftLaiksLidz, TelemaLaiksNo, TelemaLaiksLidz;
    QString PosAutpPlkst;
    bool HorizonKopaArApmaksam = false;

    // A time of day as the job windows store it ("10:00", " 8:05", "23:59:30"); nullopt when
    // the text is none.
    static std::optional<QTime> LaiksNoTeksta(const QString& teksts);

private:
    QTimer* jaunsTaimeris(const char* vards, int sekundes, void (TAutomatiskieProcesi::*apstradatajs)());
    // Runs a registered worker: nullopt when none is registered, else its result.
    std::optional<bool> palaist(const QString& nosaukums);
    void terminaDarbuTaimeris(QTimer* taimeris, const char* tags);
    void dienasDarbs(const char* atslega, const char* karodzins, const char* darbs, const char* tags);
    void minusuTaimeris(reg::RegKey& r, QTimer* taimeris, const QString& atslega);
    void zinotKludu(const QString& tags, const QString& teksts);
    // A timer's job that failed: as above, save a refusal of a held firm (aizturesRinda).
    void zinotKludu(const QString& tags, const std::exception& e);
    // A timer's job refused while a killed data reduction holds the firm: a line of the program's log
    // with the hold's words, and true; false for any other failure.
    bool aizturesRinda(const QString& tags, const std::exception& e);

    QHash<QString, std::function<bool()>> m_darbi;
    QHash<QString, std::function<QWidget*()>> m_logi;
    QSet<QString> m_pazinotsBezDarba;
};
