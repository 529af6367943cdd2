#pragma once
#include "platform/ui/Form.h"
#include <QDate>

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Zovade sertifikāti": the certificate of the current transfer line, chosen from those the sending
// department holds of the goods, picked in the certificate classifier, or cleared. It changes the
// certificate only while the line is being entered or edited.
class To_parpavSertif : public ui::Form {
public:
    To_parpavSertif(QWidget* owner, TMainFormDati& dati);
    ~To_parpavSertif() override;
    TMainFormDati& Sesija;

    // Before each showing: the line's goods and certificate, the sending department and the date.
    void Sagatavot(int prece, int sertifikats, int nodala, const QDate& datums, bool labo);
    void AtjaunotSertifikatus();
    int Sertifikats = 0; // the line's certificate as the window leaves it

    QComboBox* ComboSertif = nullptr;
    QPushButton *btSertifikats = nullptr, *btDelete = nullptr;
    QCheckBox* chkNeradit0 = nullptr;

private:
    int m_prece = 0, m_nodala = 0;
    QDate m_datums;
    bool m_labo = false, m_pilda = false;
};
