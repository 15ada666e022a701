#pragma once

namespace LocalServer {

class Backend;
class Users;

/// Serves "user.login" and the "auth." requests of registration and account bindings. With no provider to ask, it
/// takes a client's word for its outside accounts: one reason why this server is for development only.
void AddAuthHandlers(Backend& backend, Users& users);

} // namespace LocalServer
