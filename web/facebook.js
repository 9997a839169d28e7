// Facebook sign-in and graph requests for the browser build.
//
// The sign-in is OAuth 2.0 with PKCE (S256) in a pop-up: the dialog comes back to signin.html
// of this app, which hands the code to this page by message (checked: same origin, and the
// random state of this sign-in). The code is exchanged, with its verifier, for an access token
// that lives in this closure only: it is never stored, printed or put into an address (graph
// requests carry it in a header, and follow no redirect). The app's C++ side calls signIn()
// and request() and gets their answers back as events.
(function (root) {
  'use strict';

  const kChannel = 'lumavoc-signin';
  let accessToken = null;
  let pending = null;  // the sign-in under way: { state, dialogUrl, finish }

  function base64Url(bytes) {
    let text = '';
    for (const b of new Uint8Array(bytes)) text += String.fromCharCode(b);
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function randomToken(count) {
    return base64Url(crypto.getRandomValues(new Uint8Array(count)));
  }
  async function pkceChallenge(verifier) {
    return base64Url(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(verifier)));
  }
  function withQuery(address, params) {
    return address + (address.includes('?') ? '&' : '?') + new URLSearchParams(params);
  }
  function redirectUri() {
    return new URL('signin.html', location.href).href;
  }

  // The pop-up is opened by the tap itself (browsers let only a user's gesture open one) and
  // pointed at the dialog once the challenge is ready.
  function openPopup(address) {
    return root.open(address, 'lumavoc-signin', 'popup,width=520,height=680');
  }

  // Answers from signin.html: by message to its opener, and on a channel for when the dialog's
  // site has cut the pop-up off from its opener. Both reach only pages of this origin.
  function onAnswer(data) {
    if (!pending || !data || data.type !== kChannel || data.state !== pending.state) return;
    pending.finish(data);
  }
  root.addEventListener('message', (e) => {
    if (e.origin === location.origin) onAnswer(e.data);
  });
  if (typeof BroadcastChannel === 'function') {
    new BroadcastChannel(kChannel).onmessage = (e) => onAnswer(e.data);
  }

  async function exchange(appId, graphAddress, verifier, code) {
    const response = await fetch(graphAddress + '/oauth/access_token', {
      method: 'POST',
      body: new URLSearchParams({ client_id: appId, redirect_uri: redirectUri(), code,
                                  code_verifier: verifier, grant_type: 'authorization_code' }),
      credentials: 'omit',
      cache: 'no-store',
      redirect: 'error',
    });
    if (!response.ok) throw new Error('the service answered ' + response.status);
    const doc = await response.json();
    if (!doc || typeof doc.access_token !== 'string' || !doc.access_token) {
      throw new Error('no access token in the answer');
    }
    return doc.access_token;
  }

  // Resolves to the phase of the outcome: "login", "loginCancelled" or "loginFailed". While a
  // sign-in is under way, a further call shows its pop-up again and shares its outcome.
  function signIn(appId, permissions, dialogAddress, graphAddress) {
    if (accessToken) return Promise.resolve('login');
    if (pending) {
      openPopup(pending.dialogUrl);
      return pending.outcome;
    }
    const popup = openPopup('');
    if (!popup) {
      console.warn('Facebook sign-in failed: the browser did not open the sign-in window');
      return Promise.resolve('loginFailed');
    }
    const state = randomToken(32);
    const verifier = randomToken(32);
    const current = { state, dialogUrl: '' };
    pending = current;
    current.outcome = new Promise((resolve) => {
      // The answer comes by two ways (message and channel): the first one is taken, and the
      // code is exchanged once.
      current.finish = (answer) => {
        if (pending !== current || current.answered) return;
        current.answered = true;
        if (answer.error) {
          pending = null;
          if (answer.error !== 'access_denied') {
            console.warn('Facebook sign-in refused by the service');
          }
          resolve(answer.error === 'access_denied' ? 'loginCancelled' : 'loginFailed');
          return;
        }
        if (!answer.code) {
          pending = null;
          console.warn('Facebook sign-in: the answer carries no code');
          resolve('loginFailed');
          return;
        }
        exchange(appId, graphAddress, verifier, answer.code).then((token) => {
          accessToken = token;
          return 'login';
        }, (e) => {
          console.warn('Facebook sign-in failed: ' + e.message);
          return 'loginFailed';
        }).then((phase) => {
          if (pending === current) pending = null;
          resolve(phase);
        });
      };
    });
    pkceChallenge(verifier).then((challenge) => {
      current.dialogUrl = withQuery(dialogAddress, {
        client_id: appId, redirect_uri: redirectUri(), response_type: 'code', state,
        code_challenge: challenge, code_challenge_method: 'S256',
        scope: (permissions || []).join(','),
      });
      popup.location.href = current.dialogUrl;
    }, (e) => current.finish({ error: 'no_crypto: ' + e.message }));
    return current.outcome;
  }

  // Resolves to { ok, status, text }: the response text whatever the status, as the app reads
  // error records too; status 0 when nothing came back.
  async function request(graphAddress, path, method, fields) {
    const verb = method === 'POST' ? 'POST' : 'GET';
    const what = 'Facebook request ' + verb + ' ' + path;
    if (!accessToken) {
      console.warn(what + ': not signed in');
      return { ok: false, status: 0, text: '{"error":{"message":"not signed in"}}' };
    }
    const body = new URLSearchParams(fields || {});
    let address = graphAddress + '/' + path;
    if (verb === 'GET' && [...body].length) address += '?' + body;
    try {
      const response = await fetch(address, {
        method: verb,
        headers: { Authorization: 'Bearer ' + accessToken },
        body: verb === 'POST' ? body : undefined,
        credentials: 'omit',
        cache: 'no-store',
        // The token goes to the graph service and nowhere else, whatever a browser would carry
        // across a redirect.
        redirect: 'error',
      });
      const text = await response.text();
      if (!response.ok) console.warn(what + ': the service answered ' + response.status);
      return { ok: response.ok, status: response.status, text };
    } catch (e) {
      console.warn(what + ' failed: ' + e.message);
      return { ok: false, status: 0, text: '' };
    }
  }

  root.lumavocFacebook = { signIn, request };
})(self);
