#include "account/apiclient.h"

ApiClient::ApiClient(QObject *parent)
    : QObject(parent)
{
}
