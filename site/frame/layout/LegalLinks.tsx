import { PRIVACY_URL, TERMS_URL } from './links';

/** The two legal pages, opened apart from the dashboard; the caller names them. */
export function LegalLinks({ privacy, terms }: { privacy: string; terms: string }) {
  return (
    <>
      <a href={PRIVACY_URL} target="_blank" rel="noopener noreferrer">
        {privacy}
      </a>
      <a href={TERMS_URL} target="_blank" rel="noopener noreferrer">
        {terms}
      </a>
    </>
  );
}
