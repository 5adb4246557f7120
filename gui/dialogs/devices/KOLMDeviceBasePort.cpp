#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/dialogs/parts/SerialPortChoices.h"
#include "gui/dialogs/parts/SerialPortUrl.h"
#include "model/helpers/UrlHelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

void CKOLMDeviceBaseDlg::ParsePortUrl(const std::string& url)
{
    const bool serial = IsSerialUrl(url);
    // Checking the radio button here does not run the idClicked handler, so the caller enables the
    // matching controls afterwards.
    portKind_->button(serial ? 0 : 1)->setChecked(true);
    if (serial) {
        const SERIAL_URL_TEXTS texts = ReadSerialUrl(url);
        SelectOrAddText(*serialPort_, texts.port);
        SelectOrAddText(*settings_, texts.settings);
        return;
    }
    std::string scheme;
    SplitUrlScheme(url, scheme);
    const QString protocol = QString::fromStdString(scheme);
    // A scheme the list lacks joins it without being selected.
    if (const int found = protocol_->findText(protocol, Qt::MatchFixedString); found >= 0)
        protocol_->setCurrentIndex(found);
    else
        protocol_->addItem(protocol);
    std::string host;
    SplitUrlHost(url, host);
    address_->setText(QString::fromStdString(host));
    // An address without a port shows 0, which ComposePortUrl refuses until a port is entered.
    netPort_->setText(QString::number(GetUrlPort(url, 0)));
}

std::optional<std::string> CKOLMDeviceBaseDlg::ComposePortUrl()
{
    if (IsSerial())
        return ComposeSerialUrl(this, *serialPort_, *settings_);
    const QString address = address_->text();
    // An empty address and the all-zero address are both refused.
    if (address.isEmpty() || address.compare("0.0.0.0", Qt::CaseInsensitive) == 0) {
        Refuse(this, "Please input IP address!", address_);
        return std::nullopt;
    }
    const QString port = netPort_->text();
    if (port.isEmpty() || port == "0") {
        Refuse(this, "Please input Port!", netPort_);
        return std::nullopt;
    }
    return (protocol_->currentText() + "://" + address + ":" + port).toStdString();
}
