#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QPushButton;

// "Zovade sertifikāti": shows and sets the certificate of the register's current line.
class To_pavadzSertif : public ui::Form {
public:
    To_pavadzSertif(QWidget* owner, TMainFormDati& dati, db::DataSet& rindas);
    TMainFormDati& Sesija;

    QComboBox* ISSERTIF = nullptr;
    QPushButton *BtSertifikats = nullptr, *BtClose = nullptr;

    // The list for the line's goods and certificate, standing on the line's certificate.
    void Atjaunot();
    // Picks from the certificate classifier (only while the line is new or edited).
    void BtSertifikatsClick();

protected:
    void activated() override;

private:
    db::DataSet& m_rindas;
    bool m_pilda = false;
};
