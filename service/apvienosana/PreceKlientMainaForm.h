#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAltasePecParam;
class TAtlaseAtsk;
enum class ApvienosanasVeids;

// "Preču / Klientu / Nodaļu maiņa": merges a duplicate goods item, client, department or bank into the
// row that stays, everywhere it is referred to, and on request deletes it; goods also in bulk (a
// selection, the goods without movement, the same second article). Its last page deletes what nothing
// refers to, inactive goods and old orders.
class TPreceKlientMaina : public ui::Form {
public:
    TPreceKlientMaina(QWidget* owner, const SesijasVide& s);
    ~TPreceKlientMaina() override;

    QTabWidget* Lappuses = nullptr;
    QPushButton *btPreceNo = nullptr, *btPreceUz = nullptr, *btMainitZovade = nullptr, *btAtlase = nullptr,
                *btAtlasePecParam = nullptr;
    QLineEdit *shPreceNo = nullptr, *shPreceUz = nullptr;
    QCheckBox *chkDzesPreci = nullptr, *chkApvienArtikulus = nullptr;
    QAction* Apvienotaarviendiem2artikuliem1 = nullptr;
    QPushButton *btKlientsNo = nullptr, *btKlientsUz = nullptr, *btMainitKlientus = nullptr;
    QLineEdit *shKlientsNo = nullptr, *shKlientsUz = nullptr;
    QCheckBox* chkDzesKlientu = nullptr;
    QPushButton *btNodalaNo = nullptr, *btNodalaUz = nullptr, *btNodalasMaina = nullptr;
    QLineEdit *shNodalaNO = nullptr, *shNodalaUZ = nullptr;
    QCheckBox* chkDzesNodalu = nullptr;
    QPushButton *btBankaNo = nullptr, *btBankaUz = nullptr, *btBankaMaina = nullptr;
    QLineEdit *shBankaNo = nullptr, *shBankaUz = nullptr;
    QCheckBox* chkDzesBanka = nullptr;
    QPushButton *btDzestKlientus = nullptr, *btDzestZovade = nullptr, *btDzestNeaktivasZovade = nullptr,
                *btDzestPasutijumus = nullptr, *shClose = nullptr;
    QCheckBox* chkAriNoSpecCenam = nullptr;
    QDateEdit* dtPasutDatNo = nullptr;
    QLabel* StatusBar1 = nullptr;

    int PreceNo = 0, PreceUz = 0, KlientsNo = 0, KlientsUz = 0, NodalaNo = 0, NodalaUz = 0, BankaNo = 0,
        BankaUz = 0;
    bool AtlaseNoDialoga = false, AtlaseNoOperacijam = false;

    void IestatitSesiju(const SesijasVide& s);
    void btMainitZovadeClick();
    void btAtlaseClick();
    void btAtlasePecParamClick();
    void Apvienotaarviendiem2artikuliem1Click();
    void Mainit(ApvienosanasVeids v);
    void btDzestKlientusClick();
    void btDzestZovadeClick();
    void btDzestNeaktivasZovadeClick();
    void btDzestPasutijumusClick();

protected:
    void created() override;
    // The commands' state from the merge right of the session's user.
    void KomanduStavoklis();
    bool closing() override;

private:
    void Izvelet(ApvienosanasVeids v, bool avots);
    bool Parbaudit(ApvienosanasVeids v, int no, int uz, bool arAtlasi);
    void Kluda(const QString& tag, const std::exception& e);
    // False, the refusal shown, while an unfinished data reduction holds the merges: said before any
    // question, since the merge would only be refused after it.
    bool AttirisanaNeattur(const QString& tag);
    void Pabeigts();
    void SaglabatIestatijumus();
    QString Lietotajs() const;

    SesijasVide m_s;
    TAtlaseAtsk* m_atlase = nullptr;
    TAltasePecParam* m_param = nullptr;
    bool m_darbs = false;
};

extern TPreceKlientMaina* PreceKlientMaina;
// Gets or creates the window (not shown), working on the session given.
TPreceKlientMaina* GetPreceKlientMaina(QWidget* owner, const SesijasVide& s);
