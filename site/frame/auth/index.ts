// The two pages outside the signed-in layout that let a person in.
export { LoginScreen } from './LoginScreen';
export { SignupScreen } from './SignupScreen';
