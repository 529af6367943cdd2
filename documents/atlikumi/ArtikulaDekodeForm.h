#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Artikula dekodēšana": the prefix of weight codes and whether they are decoded, kept in the
// registry key AtlikumiDekode whenever the dialog closes.
class TArtikulaDekode : public ui::Form {
public:
    explicit TArtikulaDekode(QWidget* owner = nullptr);

    QLineEdit* shPrefix = nullptr;
    QCheckBox* chkSadalit = nullptr;
    QPushButton* btOK = nullptr;

protected:
    void done(int r) override;
};

// The stored settings; nullopt when the key does not exist.
std::optional<atlikumi::ArtikulaDekodesana> LasitDekodesanu();
// Created on first use and kept.
TArtikulaDekode* GetArtikulaDekode(QWidget* owner);
